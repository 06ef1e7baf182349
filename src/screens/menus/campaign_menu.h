#pragma once

#include "common/prelude.h"

namespace game {

/// Two screens, one shown at a time: the save slots, and the difficulty of a new campaign.
class CampaignMenu : public Behaviour {
public:
    static inline Ref<CampaignMenu> instance;

    static void Describe(Schema<CampaignMenu>& schema);

    void BackToMainMenuButton();
    /// Asks for the difficulty of a new campaign in the current slot.
    void StartNewCampaignButton();
    /// Returns from that question to the slots.
    void BackButton();
    void StartNewCampaignWithDifficulty(int difficulty);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowNewGameScreen(bool isShown);

    Ref<Button> backToMainMenuButton, backButton;
    Ref<Object> pickSaveSlotsScreen, startNewGameScreen;
};

}  // namespace game
