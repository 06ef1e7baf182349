#pragma once

#include "common/prelude.h"

namespace game {

class LanguageSelectMenu;
class RateMenu;

/// The hub of the game. Opening it prepares what every later scene shares.
class MainMenu : public Behaviour {
public:
    static void Describe(Schema<MainMenu>& schema);

    void PlayButton();
    void PlayMenuButton();
    void PlayTournamentButton();
    void EncylopediaButton();
    void AchievementsButton();
    void LeaderboardsButton();
    void StoreButton();
    void SkinButton();
    void OpenChestMenu();
    void CreditsButton();
    void MusicToggle();
    void SoundToggle();
    /// There is only one quality.
    void SetQuality() {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Toggle> musicToggle, soundToggle;
    Ref<RateMenu> rateMenu;
    Ref<LanguageSelectMenu> languageSelectMenu;
    Ref<Object> areYouSureForTournamentMenu;
};

}  // namespace game
