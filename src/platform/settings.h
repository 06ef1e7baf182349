#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Problems;
template <class T>
class Schema;
}  // namespace engine

namespace platform {

/// content/settings.json, overlaid by settings.json in the data folder. docs/services.md explains each entry.
struct Settings {
    using Names = std::map<std::string, std::string, std::less<>>;

    struct Publisher {
        static void Describe(engine::Schema<Publisher>& schema);
        bool showsAds = true;
        float videoSeconds = 10;
        std::string logoIndex, showMode, showModeGame, showModeGameName, channel, analyticsKey;
    } publisher;

    struct Ads {
        static void Describe(engine::Schema<Ads>& schema);
        std::string gameId;
        std::vector<std::string> readyPlacements;
    } ads;

    struct GamesService {
        static void Describe(engine::Schema<GamesService>& schema);
        bool allowsSignIn = true;
        /// The service's identifiers, by role.
        Names events, leaderboards;
        /// An achievement's identifier is this and its number in three digits.
        std::string achievementPrefix;
    } gamesService;

    /// Without a host no request is made.
    struct RewardService {
        static void Describe(engine::Schema<RewardService>& schema);
        std::string host, token;
        float timeoutSeconds = 20;
    } rewardService;

    Names links;
    /// The game's name in a store. With it, "storePage" needs no address of its own.
    std::string packageIdentifier;

    /// The address of "site", "privacyPolicy", "storePage", "moreGames", "feedback", "promotedGame" or "otherGame";
    /// empty when it is not set or is not one that may be opened.
    std::string Link(std::string_view name) const;

    static void Describe(engine::Schema<Settings>& schema);
    /// Notes each identifier that two roles of a table of the games service share, which would count as one there.
    static void CheckDistinct(engine::Problems& problems, std::string_view table, const Names& ids);
    static const Settings& Get();
    /// The content's file alone. Throws `engine::ContentError`.
    static Settings Defaults();
    /// Reads both files. A mistake in the player's file is logged and leaves the default.
    static void Load();
};

}  // namespace platform
