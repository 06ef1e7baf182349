#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "battle/personality_type.h"
#include "common/prelude.h"

namespace game {

class Personality;

/// The player's crowns and current bracket, and the catalogue of avatars and levels.
class TournamentData : public Component {
public:
    ENGINE_MEMBER_ENUM(STATE, WAITING, READY_TO_START, IN_PROGRESS, WIN_LOSS);
    ENGINE_MEMBER_ENUM(AvatarType, NONE, MINER, ZUDIREDUVE, DERODARE, VORIDADA, RAZEREVA, GIANT);

    struct AvatarData {
        static void Describe(Schema<AvatarData>& schema);

        int crownsRequired = 0;
        std::string name, description;
    };

    struct LevelData {
        static void Describe(Schema<LevelData>& schema);

        std::string levelTitle;
        /// The template's name under Levels/Tournament/.
        std::string levelName;
        int upgradePoints = 0;
        std::string levelDescription;
    };

    /// The levels of the bracket: the winner and four rounds.
    static constexpr int NUM_ROUNDS = 5;
    static constexpr int FIRST_ROUND = NUM_ROUNDS - 1;
    static constexpr std::int64_t SECONDS_TO_WAIT = 10800;

    static inline int crownsNormal = 0, crownsHard = 0, crownsInsane = 0;
    static inline std::string avatar = "Miner";  // plain string: an avatar
    /// The player's round, counting down: 4 is the first, 1 the final, and 0 or less means won.
    static inline int tier = NUM_ROUNDS;
    static inline int difficulty = 0;
    static inline bool hasStarted = false;
    static inline bool shouldShowWinLoss = false;
    static inline std::int64_t lastTournamentFinishTime = 0;
    /// From the winner down to the sixteen entrants; entries 0 and 1 of a level meet, then 2 and 3, and so on.
    static inline std::vector<std::vector<PersonalityType>> tournamentTree;
    /// Level names, by `tier`.
    static inline std::vector<std::string> roundLevels;
    static inline bool isLoaded = false;
    static inline Ref<TournamentData> data;

    std::vector<AvatarData> avatars;
    std::vector<LevelData> levels;
    /// The templates under Personalities/.
    std::map<PersonalityType, Ref<Personality>> personalities;

    static void Describe(Schema<TournamentData>& schema);
    void Check(Problems& problems) const override;

    /// Reads the record, and draws a new bracket if it holds no sound one.
    static void Load();
    static void Save();

    /// Draws a new bracket and its levels.
    static void GenerateTournament();
    static void Reset() { GenerateTournament(); }
    static void StartTournament(int chosenDifficulty);
    /// Lets the player try a lost round again.
    static void ContinueTournament();
    static void ProgressToNextRound();
    /// Ends the tournament, with a crown if it was won, and starts the wait.
    static void FinishTournament();
    static bool HasWonTournament() { return tier <= 0; }
    static STATE GetTournamentState();

    static std::int64_t UnixTimeNow();
    static int SecondsToWait();
    static int GemCostToSkip();
    static void SkipWaiting();

    /// The template of the persona that the player meets at `tier` + `offset`, or none.
    static Personality* GetOpponent(int offset = 0);
    /// The translated name of the current round.
    static std::string GetTournamentRound();
    /// The term of each round's name, for the check of what shows it.
    static std::span<const char* const> RoundTerms();
    /// The catalogue's entry for a name of `roundLevels`, or none.
    static const LevelData* GetLevelData(std::string_view levelName);

    static int TotalCrowns();
    static const AvatarData* GetAvatarData(std::string_view name);
    /// The name of every avatar that the player may choose.
    static std::vector<std::string_view> AvatarNames();
    static bool IsAvatarUnlocked(std::string_view name);
    static void SetAvatar(const std::string& name);
    /// Does not load.
    static AvatarType GetAvatarType();

    /// `FILLER` for an unknown name.
    static PersonalityType personalityTypeFromString(std::string_view name);
    /// Takes the first persona of that tier out of the list; none when it holds no such persona.
    static Personality* GetAndRemovePersonalityOfTier(PersonalityTier wanted, std::vector<Personality*>& list);

private:
    /// The catalogue, loaded on first use.
    static TournamentData& Catalogue();
    /// Keeps a change made before the first load from overwriting the stored crowns.
    static void LoadOnce();
    static void CheckBracketContent(Problems& problems, const std::vector<LevelData>& levels);
    static std::map<PersonalityType, Ref<Personality>> LoadPersonalities();
};

}  // namespace game
