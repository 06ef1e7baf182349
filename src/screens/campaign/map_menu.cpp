/*
 * Runs the map screen around the trail: it shows gems and upgrade points, names the level to be
 * played, and in a finished campaign lets the player choose a level. CampaignFinishedMap writes
 * the choice to CampaignData, MapTrail::LevelToPlay reads it, and MapLevelNote notices the change
 * on a later frame, so the buttons need not know the note.
 */
#include "screens/campaign/map_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "progress/campaign_data.h"
#include "progress/shop/shop_data.h"
#include "screens/armory/armory_menu.h"
#include "screens/campaign/map_trail.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

constexpr int GEMS_WORTH_A_NOTICE = 20;
constexpr const char* NOTICE_SEEN_KEY = "HasSeenTheTapToPlayAnyLevelNotifications";

std::string TitleTerm(int level) {
    return fmt::format("level{}_title", level);
}

std::string NoteTerm(int level) {
    return fmt::format("level{}_note", level);
}

}  // namespace

ENGINE_REGISTER(MapMenu);
ENGINE_REGISTER(MapLevelNote);
ENGINE_REGISTER(CampaignFinishedMap);
ENGINE_REGISTER(TapToPlayAnyLevelOnlyShowOnce);

void MapMenu::Describe(Schema<MapMenu>& schema) {
    schema.Field("gemsText", &MapMenu::gemsText)
        .Field("upgradePointsText", &MapMenu::upgradePointsText)
        .Field("gemsToSpendNotification", &MapMenu::gemsToSpendNotification)
        .Field("upgradePointsToSpendNotification", &MapMenu::upgradePointsToSpendNotification)
        .Operation("LoadArmory", &MapMenu::LoadArmory)
        .Operation("LoadShop", &MapMenu::LoadShop)
        .Operation("Back", &MapMenu::Back);
}

void MapMenu::OnEnable() {
    ADHelper::ShowBanner();
}

void MapMenu::OnStart() {
    // The gems must be loaded before they are first shown.
    ShopData::Load();
    ShowWealth();
}

// Repeats the texts on each step, so a change of gems or points appears without anyone telling
// this menu.
void MapMenu::OnStep() {
    ShowWealth();
}

void MapMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) Back();
}

void MapMenu::ShowWealth() {
    gemsText->SetText(std::to_string(ShopData::gems));
    upgradePointsText->SetText(std::to_string(CampaignData::upgradePoints));
    // Exactly 20 gems already show the notice; 19 do not.
    gemsToSpendNotification->SetActive(ShopData::gems >= GEMS_WORTH_A_NOTICE);
    upgradePointsToSpendNotification->SetActive(CampaignData::upgradePoints > 0);
}

void MapMenu::LoadArmory() {
    // Set before the load, so that it is in place when the armory's scene starts.
    ArmoryMenu::justCameFromMap = true;
    LoadingScreen::LoadLevel("Armory"_scene);
}

void MapMenu::LoadShop() {
    LoadingScreen::LoadLevel("Shop"_scene);
}

void MapMenu::Back() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

void MapLevelNote::Describe(Schema<MapLevelNote>& schema) {
    schema.Field("number", &MapLevelNote::number)
        .Field("title", &MapLevelNote::title)
        .Field("note", &MapLevelNote::note);
}

// Requires both terms for each level, even when the texts that would show them are not set.
void MapLevelNote::Check(Problems& problems) const {
    for (int level = 1; level <= CampaignData::LAST_LEVEL; ++level) {
        problems.RequireTerm(TitleTerm(level));
        problems.RequireTerm(NoteTerm(level));
        if (title) title->CheckTerm(problems, TitleTerm(level));
        if (note) note->CheckTerm(problems, NoteTerm(level));
    }
}

void MapLevelNote::OnFrame() {
    const int level = MapTrail::LevelToPlay();
    // Sets the texts only when the level changes. shownLevel begins at 0 and LevelToPlay gives at
    // least 1, so the first frame fills them.
    if (std::exchange(shownLevel, level) == level) return;
    number->SetText(std::to_string(level));
    title->SetTerm(TitleTerm(level));
    note->SetTerm(NoteTerm(level));
}

void CampaignFinishedMap::Describe(Schema<CampaignFinishedMap>& schema) {
    schema.Field("levelButton", &CampaignFinishedMap::levelButton).Field("mapPoints", &CampaignFinishedMap::mapPoints);
}

void CampaignFinishedMap::OnStart() {
    if (!CampaignData::isCampaignFinished) return GetObject().SetActive(false);
    Object& original = levelButton->GetObject();
    for (const Object* point : mapPoints->Children()) {
        Object& button = Instantiate(original, original.Parent());
        button.SetPosition(point->Position());
        // The sibling index serves as the level, since the map's first child is its start. The
        // start gets a button too, and SelectLevel turns its 0 into 1.
        const int index = point->SiblingIndex();
        button.GetComponent<Button>()->onClick.Add(
            this, [this, index] { SelectLevel(index); }, "CampaignFinishedMap.SelectLevel", std::to_string(index));
    }
    // Hidden only after the copying, because copies of a hidden object start hidden.
    original.SetActive(false);
}

void CampaignFinishedMap::SelectLevel(int levelIndex) {
    CampaignData::finishedCampaignLevelSelected = Clamp(levelIndex, 1, CampaignData::LAST_LEVEL);
    // Otherwise the next load of the record, which any battle makes, would forget the choice.
    CampaignData::Save();
}

void TapToPlayAnyLevelOnlyShowOnce::Describe(Schema<TapToPlayAnyLevelOnlyShowOnce>& schema) {
    schema.Operation("Close", &TapToPlayAnyLevelOnlyShowOnce::Close);
}

void TapToPlayAnyLevelOnlyShowOnce::OnStart() {
    if (Store::GetFlag(NOTICE_SEEN_KEY)) GetObject().SetActive(false);
}

void TapToPlayAnyLevelOnlyShowOnce::Close() {
    Store::SetFlag(NOTICE_SEEN_KEY, true);
    // Flushed at once, so that the closing does not wait for some later write.
    Store::Flush();
    GetObject().SetActive(false);
}

}  // namespace game
