#pragma once

#include "common/prelude.h"

namespace game {

/// Holds time still while it is shown.
class PauseMenu : public Behaviour {
public:
    static void Describe(Schema<PauseMenu>& schema);
    /// Lays out the question of each kind of game.
    void Check(Problems& problems) const override;

    void MusicToggle();
    void SoundToggle();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<Toggle> toggleMusic, toggleSound;
    /// The buttons of each type of game.
    Ref<Object> campaignMenu, tournamentMenu, endlessDeadMenu;
    Ref<Object> areyouSure;
    /// The confirmation's text.
    Ref<Text> question;
};

}  // namespace game
