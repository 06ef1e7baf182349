#pragma once

#include "common/prelude.h"

namespace game {

/// Asks a player who keeps coming back to rate the game, once.
class RateMenu : public Behaviour {
public:
    static void Describe(Schema<RateMenu>& schema);

    /// The runs of the game that have reached the main menu.
    static int TimesOpened();

    /// On the first call of a run: decides whether to ask, and counts the run.
    void Init();
    void Rate();

protected:
    void OnFrame() override;

private:
    static inline bool IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION = true;
};

}  // namespace game
