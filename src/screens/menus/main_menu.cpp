/*
 * Sets up the services and state the menu needs, then turns its buttons into scene changes, popups
 * or stored settings. `OnStart` loads the language cards, shop data and sound settings before it
 * sets the toggles and considers a free chest. The scene buttons go through `LoadingScreen`, and
 * the three that lead to the shop share `StoreButton`, two of them first telling the shop what to
 * open through its static flags.
 */
#include "screens/menus/main_menu.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/sound/sound_settings_data.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "platform/host.h"
#include "progress/chests/loot_box_data.h"
#include "progress/popups/awarded_chest_popup.h"
#include "progress/shop/shop_data.h"
#include "screens/loading_screen.h"
#include "screens/menu_music.h"
#include "screens/menus/language_select_menu.h"
#include "screens/menus/play_menu.h"
#include "screens/menus/rate_menu.h"
#include "screens/shop/shop.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/google_analytics_brindak.h"
#include "services/games/google_play_manager.h"

namespace game {
namespace {

constexpr const char* FREE_CHEST_KEY = "HasAttemptedToGiveLongTermUserFreeChest";
constexpr int OPENINGS_OF_A_NEWCOMER = 2;
constexpr int DEV_KEY_STARS = 3;

// The key is stored and flushed before anything is decided, so the question comes up only once per
// store. Someone with 2 openings is turned down for good, even at the tenth; someone with 3 gets
// one chest. A stop between the flush and the gift loses the chest but cannot double it.
void GiveLongStandingPlayerAChestOnce() {
    if (Store::HasKey(FREE_CHEST_KEY)) return;
    Store::SetFlag(FREE_CHEST_KEY, true);
    Store::Flush();
    if (RateMenu::TimesOpened() <= OPENINGS_OF_A_NEWCOMER) return;
    Log::Debug("Give longer term users a free chest");
    ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, 1, false);
}

}  // namespace

ENGINE_REGISTER(MainMenu);

void MainMenu::Describe(Schema<MainMenu>& schema) {
    schema.Field("musicToggle", &MainMenu::musicToggle)
        .Field("soundToggle", &MainMenu::soundToggle)
        .Field("rateMenu", &MainMenu::rateMenu)
        .Field("languageSelectMenu", &MainMenu::languageSelectMenu)
        .Field("areYouSureForTournamentMenu", &MainMenu::areYouSureForTournamentMenu)
        .Operation("PlayButton", &MainMenu::PlayButton)
        .Operation("PlayMenuButton", &MainMenu::PlayMenuButton)
        .Operation("PlayTournamentButton", &MainMenu::PlayTournamentButton)
        .Operation("EncylopediaButton", &MainMenu::EncylopediaButton)
        .Operation("AchievementsButton", &MainMenu::AchievementsButton)
        .Operation("LeaderboardsButton", &MainMenu::LeaderboardsButton)
        .Operation("StoreButton", &MainMenu::StoreButton)
        .Operation("SkinButton", &MainMenu::SkinButton)
        .Operation("OpenChestMenu", &MainMenu::OpenChestMenu)
        .Operation("CreditsButton", &MainMenu::CreditsButton)
        .Operation("MusicToggle", &MainMenu::MusicToggle)
        .Operation("SoundToggle", &MainMenu::SoundToggle)
        .Operation("SetQuality", &MainMenu::SetQuality);
}

void MainMenu::OnStart() {
    AssetCache::InitWeaponsAndArmorSprites();
    languageSelectMenu->Load();
    LoadingScreen::Init();
    ShopData::Load();
    GooglePlayManager::Init();
    SoundManager::Init();

    areYouSureForTournamentMenu->SetActive(false);
    rateMenu->GetObject().SetActive(false);
    rateMenu->Init();
    // Menus run at normal speed, whatever scale an earlier scene has set.
    Time::SetScale(1);
    // Made only while none exists, so coming back to the menu does not add a second.
    if (!GoogleAnalyticsBrindak::instance) Instantiate(GoogleAnalyticsBrindak::TEMPLATE);

    SoundSettingsData::ApplyToMixer();
    // Set without notice, as a notice would run the toggle's handler and store the value just
    // read.
    musicToggle->SetOnWithoutNotice(SoundSettingsData::IsMusicEnabled());
    soundToggle->SetOnWithoutNotice(SoundSettingsData::IsSoundEnabled());
    GiveLongStandingPlayerAChestOnce();
    ADHelper::ShowBanner();
}

// Keys for developers; Escape opens the "Debug" scene directly, without the cover.
void MainMenu::OnFrame() {
    if (!platform::Host::isDev) return;
    if (Input::KeyDown(Key::S)) LootBoxData::AwardStars(DEV_KEY_STARS);
    if (Input::KeyDown(Key::ESCAPE)) Scene::Load("Debug"_scene);
    if (Input::KeyDown(Key::SPACE)) AwardedChestPopup::AwardedChest(false);
}

void MainMenu::PlayButton() {
    LoadingScreen::LoadLevel("CampaignMenu"_scene);
}

void MainMenu::PlayMenuButton() {
    LoadingScreen::LoadLevel("PlayMenu"_scene);
}

void MainMenu::PlayTournamentButton() {
    AreYouSureForTournament::EnterOrAsk(*areYouSureForTournamentMenu);
}

void MainMenu::EncylopediaButton() {
    LoadingScreen::LoadLevel("GameGuide"_scene);
}

void MainMenu::AchievementsButton() {
    LoadingScreen::LoadLevel("Achievements"_scene);
}

void MainMenu::LeaderboardsButton() {
    if (GooglePlayManager::Service().IsActive()) GooglePlayManager::Service().ShowLeaderboards();
}

// The "Shop" scene is on the list in `MenuMusic`, so the menu's music would play on there if it
// were not ended here.
void MainMenu::StoreButton() {
    MenuMusic::DestroyKept();
    LoadingScreen::LoadLevel("Shop"_scene);
}

// The flag is static and set before the change, as the shop's scene is not open yet.
void MainMenu::SkinButton() {
    Shop::shouldOpenSkinShop = true;
    StoreButton();
}

void MainMenu::OpenChestMenu() {
    Shop::shouldOpenChestsShop = true;
    StoreButton();
}

void MainMenu::CreditsButton() {
    LoadingScreen::LoadLevel("Credits"_scene);
}

// Stores the toggle's state and then has the mixer follow the stored settings, in that order, or
// the mixer would get the old ones.
void MainMenu::MusicToggle() {
    SoundSettingsData::SetMusicEnabled(musicToggle->IsOn());
    SoundSettingsData::ApplyToMixer();
}

void MainMenu::SoundToggle() {
    SoundSettingsData::SetEffectsEnabled(soundToggle->IsOn());
    SoundSettingsData::ApplyToMixer();
}

}  // namespace game
