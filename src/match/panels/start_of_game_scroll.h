#pragma once

#include "common/prelude.h"

namespace game {

class Level;

/// Introduces the level, and starts the match when it is closed.
class StartOfGameScroll : public Behaviour {
public:
    static void Describe(Schema<StartOfGameScroll>& schema);

    Ref<Text> title, description, objective;
    /// Shown in the endless mode only, which fills it.
    Ref<Object> endlessDeadSurvivorsDisplay;
    Ref<Text> endlessDeadGold;
    /// What the writing must keep clear of, however long a level's story: the button below it and the display above.
    std::vector<Ref<Object>> clearOf;

    /// Fills the scroll from the current level.
    void Load();
    void Close();

    /// Lays out the texts of every level as the scroll would show them.
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    void CheckLevel(Problems& problems, const Level& level, std::string_view path) const;
    void CheckGoal(Problems& problems, std::string_view toWin) const;
    void CheckStory(Problems& problems, const Level& level, std::string_view path) const;
};

}  // namespace game
