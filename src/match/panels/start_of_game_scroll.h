#pragma once

#include "common/prelude.h"

namespace game {

/// Introduces the level, and starts the match when it is closed.
class StartOfGameScroll : public Behaviour {
public:
    static void Describe(Schema<StartOfGameScroll>& schema);

    Ref<Text> title, description, objective;
    /// Shown in the endless mode only, which fills it.
    Ref<Object> endlessDeadSurvivorsDisplay;
    Ref<Text> endlessDeadGold;

    /// Fills the scroll from the current level.
    void Load();
    void Close();

protected:
    void OnStart() override;
};

}  // namespace game
