#pragma once

#include "engine/content/needed_name.h"
#include "engine/ui/text.h"

namespace platform {

/// The games service's screen: a title over a scrolling list.
class GamesPanel : public engine::Component {
public:
    static void Describe(engine::Schema<GamesPanel>& schema);
    /// Lays out each title and row that the code names, and each board's heading.
    void Check(engine::Problems& problems) const override;

    /// Opens it with an empty list.
    static GamesPanel& Open(const std::string& titleTerm);

    void AddHeading(const std::string& term);
    void AddScore(const std::string& rank, const std::string& label, const std::string& score);
    void AddAchievement(const std::string& titleTerm, const std::string& descriptionTerm, bool isCompleted);

private:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Object> list, headingRow, scoreRow, achievementRow;
};

/// Terms that the code shows as the panel's title, or as the label of a row of scores:
/// `GamesPanel::Open("achievements"_gamesTitle)`.
extern const engine::NeededName::Kind GAMES_TITLE, GAMES_ROW;

ENGINE_NAME_LITERAL(gamesTitle, GAMES_TITLE)
ENGINE_NAME_LITERAL(gamesRow, GAMES_ROW)

}  // namespace platform
