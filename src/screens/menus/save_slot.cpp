#include "screens/menus/save_slot.h"

#include "engine/content/schema.h"
#include "engine/text/translations.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "progress/campaign_data.h"
#include "screens/campaign/end_of_game.h"
#include "screens/loading_screen.h"
#include "screens/menus/campaign_menu.h"

namespace game {
namespace {

constexpr int EMPTY_SLOT = -1;

}  // namespace

ENGINE_REGISTER(SaveSlot);

void SaveSlot::Describe(Schema<SaveSlot>& schema) {
    schema.Field("deleteButton", &SaveSlot::deleteButton)
        .Field("confirmDeletion", &SaveSlot::confirmDeletion)
        .Field("currentProgressText", &SaveSlot::currentProgressText)
        .Field("campaignedFinishedText", &SaveSlot::campaignedFinishedText)
        .Field("titleText", &SaveSlot::titleText)
        .Field("levelPreviews", &SaveSlot::levelPreviews)
        .Operation("OnButtonPress", &SaveSlot::OnButtonPress)
        .Operation("DeleteSaveSlot", &SaveSlot::DeleteSaveSlot)
        .Operation("CancelDeletion", &SaveSlot::CancelDeletion)
        .Operation("ConfirmDeletion", &SaveSlot::ConfirmDeletion);
}

void SaveSlot::Check(Problems& problems) const {
    problems.Require(std::ssize(levelPreviews->Children()) == CampaignData::LAST_LEVEL, "each level needs a picture");
    for (const char* term : {"Campaign Finished"_term, "New Campaign"_term, "Continue Campaign"_term, "Level"_term}) {
        problems.RequireTerm(term);
    }
}

void SaveSlot::Refresh() {
    saveIndex = GetObject().SiblingIndex();
    const int level = CampaignData::GetSaveSlotProgress(saveIndex);
    const bool isFinished = CampaignData::GetSaveSlotIsFinished(saveIndex);
    const std::string time = EndOfGame::FormatTime(CampaignData::GetSaveSlotTime(saveIndex));
    const std::string difficulty = CampaignData::DifficultyToString(CampaignData::GetSaveSlotDifficulty(saveIndex));
    isActiveSaveSlot = isFinished || level != EMPTY_SLOT;

    confirmDeletion->SetActive(false);
    deleteButton->GetObject().SetActive(isActiveSaveSlot);
    for (Object* picture : levelPreviews->Children()) picture->SetActive(picture->SiblingIndex() == level - 1);
    campaignedFinishedText->GetObject().SetActive(isFinished);
    titleText->GetObject().SetActive(!isFinished);

    if (isFinished) {
        campaignedFinishedText->SetTerm("Campaign Finished"_term);
        currentProgressText->SetText(fmt::format("{} ({})", difficulty, time));
    } else if (isActiveSaveSlot) {
        titleText->SetText(fmt::format("{} ({})", Translations::Get("Continue Campaign"_term), time));
        currentProgressText->SetText(fmt::format("{} {} ({})", Translations::Get("Level"_term), level, difficulty));
    } else {
        titleText->SetTerm("New Campaign"_term);
        currentProgressText->SetText("");
    }
}

void SaveSlot::OnButtonPress() {
    CampaignData::SetSaveSlot(saveIndex);
    if (!isActiveSaveSlot) return CampaignMenu::instance->StartNewCampaignButton();
    CampaignData::Load();
    LoadingScreen::LoadLevel("Map"_scene, false);
}

void SaveSlot::DeleteSaveSlot() {
    confirmDeletion->SetActive(true);
    deleteButton->GetObject().SetActive(false);
}

void SaveSlot::CancelDeletion() {
    confirmDeletion->SetActive(false);
    deleteButton->GetObject().SetActive(true);
}

void SaveSlot::ConfirmDeletion() {
    CampaignData::DeleteSaveSlot(saveIndex);
    Refresh();
}

}  // namespace game
