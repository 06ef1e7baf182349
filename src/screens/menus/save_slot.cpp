/*
 * Draws the card of one campaign slot from the saved data and handles its buttons. Refresh runs
 * whenever the card is enabled and after a deletion; it sets saveIndex and isActiveSaveSlot, which
 * the button handlers then rely on. The small text builders serve both Refresh and Check, so the
 * strings that are checked for each language are put together just like those that are shown.
 */
#include "screens/menus/save_slot.h"

#include <fmt/core.h>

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

// The progress of a slot without a campaign. Any other value, 0 included, counts as a campaign
// under way.
constexpr int EMPTY_SLOT = -1;
constexpr const char *FINISHED_TERM = "Campaign Finished"_term, *NEW_TERM = "New Campaign"_term,
                     *CONTINUE_TERM = "Continue Campaign"_term, *LEVEL_TERM = "Level"_term;
/// The widest that a campaign's clock shows, after a thousand minutes less one.
constexpr float LONGEST_TIME = 999 * 60 + 59;

// The language is a parameter so that Check can build the text for a language other than the
// current one.
std::string ContinueText(std::string_view code, const std::string& time) {
    return fmt::format("{} ({})", Translations::GetIn(code, CONTINUE_TERM), time);
}

std::string ProgressText(std::string_view code, int level, int difficulty) {
    return fmt::format("{} {} ({})", Translations::GetIn(code, LEVEL_TERM), level,
                       Translations::GetIn(code, CampaignData::DifficultyTerm(difficulty)));
}

// Takes the place of the level line once a campaign is finished, in the same text object.
std::string FinishedText(std::string_view code, int difficulty, const std::string& time) {
    return fmt::format("{} ({})", Translations::GetIn(code, CampaignData::DifficultyTerm(difficulty)), time);
}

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
    // Refresh picks a picture by the level's number, so a missing one would leave a level without
    // its picture.
    problems.Require(std::ssize(levelPreviews->Children()) == CampaignData::LAST_LEVEL, "each level needs a picture");
    for (const char* term : {FINISHED_TERM, NEW_TERM, CONTINUE_TERM, LEVEL_TERM}) problems.RequireTerm(term);
    // The slots are alike, so the first of a screen's speaks for them, and a slot alone for none.
    const Object* row = GetObject().Parent();
    if (!row || row->Children().front() != &GetObject()) return;
    // The checks below go through all three texts, so they end here if one is not set.
    if (!campaignedFinishedText || !titleText || !currentProgressText) return;
    // The widest that a slot shows: the last level, on each difficulty, after a long campaign.
    const std::string time = EndOfGame::FormatTime(LONGEST_TIME);
    campaignedFinishedText->CheckTerm(problems, FINISHED_TERM);
    titleText->CheckTerm(problems, NEW_TERM);
    titleText->CheckTexts(problems, "a campaign's title",
                          [&time](std::string_view code) { return ContinueText(code, time); });
    // Relies on the difficulties being consecutive numbers from NORMAL to INSANE.
    for (int difficulty = CampaignData::NORMAL; difficulty <= CampaignData::INSANE; ++difficulty) {
        const char* term = CampaignData::DifficultyTerm(difficulty);
        currentProgressText->CheckTexts(
            problems, fmt::format("a campaign's progress on \"{}\"", term),
            [difficulty](std::string_view code) { return ProgressText(code, CampaignData::LAST_LEVEL, difficulty); });
        // The same text object shows both the running and the finished form, so both have to fit
        // it.
        currentProgressText->CheckTexts(
            problems, fmt::format("a finished campaign on \"{}\"", term),
            [difficulty, &time](std::string_view code) { return FinishedText(code, difficulty, time); });
    }
}

// Rebuilds the whole card from the saved data. The slot number must be found first, because every
// read after it uses that number.
void SaveSlot::Refresh() {
    saveIndex = GetObject().SiblingIndex();
    const int level = CampaignData::GetSaveSlotProgress(saveIndex);
    const bool isFinished = CampaignData::GetSaveSlotIsFinished(saveIndex);
    const std::string time = EndOfGame::FormatTime(CampaignData::GetSaveSlotTime(saveIndex));
    const int difficulty = CampaignData::GetSaveSlotDifficulty(saveIndex);
    const std::string_view language = Translations::LanguageCode();
    // A finished campaign counts as active whatever level is stored with it.
    isActiveSaveSlot = isFinished || level != EMPTY_SLOT;

    confirmDeletion->SetActive(false);
    deleteButton->GetObject().SetActive(isActiveSaveSlot);
    // Levels count from 1 and siblings from 0, so level 3 shows the picture at index 2. An empty
    // slot looks for index -2 and matches none, which hides them all.
    for (Object* picture : levelPreviews->Children()) picture->SetActive(picture->SiblingIndex() == level - 1);
    campaignedFinishedText->GetObject().SetActive(isFinished);
    // The title and the finished text take turns, so exactly one of them is active.
    titleText->GetObject().SetActive(!isFinished);

    if (isFinished) {
        campaignedFinishedText->SetTerm(FINISHED_TERM);
        currentProgressText->SetText(FinishedText(language, difficulty, time));
    } else if (isActiveSaveSlot) {
        titleText->SetText(ContinueText(language, time));
        currentProgressText->SetText(ProgressText(language, level, difficulty));
    } else {
        titleText->SetTerm(NEW_TERM);
        // The card is reused after a deletion, so the progress of the old campaign has to be
        // cleared.
        currentProgressText->SetText("");
    }
}

void SaveSlot::OnButtonPress() {
    // Chosen ahead of both paths, since neither Load nor StartNewCampaignButton is told which slot
    // is meant.
    CampaignData::SetSaveSlot(saveIndex);
    // Uses what the last Refresh found and does not read the slot again.
    if (!isActiveSaveSlot) return CampaignMenu::instance->StartNewCampaignButton();
    CampaignData::Load();
    LoadingScreen::LoadLevel("Map"_scene, false);
}

// Deletes nothing yet: the question takes the place of the delete button, and CancelDeletion swaps
// them back.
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
    // Closes the question as well, and turns the card into whatever the slot now holds.
    Refresh();
}

}  // namespace game
