/*
 * Runs the panels that cover a match: the opening scroll, the pause menu, the defeat and win
 * screens and the announcement of new kinds. Several do their work when their object is enabled,
 * so showing a panel is what fills it. The scroll and the pause menu also stop time and have to
 * hand it back, one in Close and the other in OnDisable. Kinds to announce wait in a static queue,
 * from which each showing of UnitUnlocked takes one.
 */
#include "match/hud/match_screens.h"

#include <cctype>

#include "battle/personality.h"
#include "battle/sound/sound_manager.h"
#include "battle/sound/sound_settings_data.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/levels/level.h"
#include "services/ad_helper.h"

namespace game {

ENGINE_REGISTER(StartOfGameScroll);
ENGINE_REGISTER(PauseMenu);
ENGINE_REGISTER(DefeatMenu);
ENGINE_REGISTER(WinMenu);
ENGINE_REGISTER(UnitUnlocked);

void StartOfGameScroll::Describe(Schema<StartOfGameScroll>& schema) {
    schema.Field("title", &StartOfGameScroll::title)
        .Field("description", &StartOfGameScroll::description)
        .Field("objective", &StartOfGameScroll::objective)
        .Field("endlessDeadSurvivorsDisplay", &StartOfGameScroll::endlessDeadSurvivorsDisplay)
        .Field("endlessDeadGold", &StartOfGameScroll::endlessDeadGold)
        .Operation("Close", &StartOfGameScroll::Close);
}

void StartOfGameScroll::OnStart() {
    Time::SetScale(0);
}

void StartOfGameScroll::Load() {
    const Level& level = *Level::instance;
    endlessDeadSurvivorsDisplay->SetActive(level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS);
    title->SetTerm(level.title);
    description->SetTerm(level.description);
    objective->SetTerm(level.toWin);
    SoundManager::PlayAtCamera("ScrollOpen");
}

void StartOfGameScroll::Close() {
    GetObject().SetActive(false);
    // Time has stood still since OnStart, so it has to run again for the match.
    Time::SetScale(1);
    Game::instance->StartGame();
}

namespace {

// Gives the term of the question asked before leaving. A campaign takes the default, as would a
// new type of game.
const char* WhatGivingUpCosts(Level::GAME_TYPE type) {
    switch (type) {
        case Level::GAME_TYPE::TOURNAMENT: return "forfeit_question";
        case Level::GAME_TYPE::ENDLESS_DEADS: return "end_run_question";
        default: return "give_up_question";
    }
}

}  // namespace

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
    schema.Field("toggleMusic", &PauseMenu::toggleMusic)
        .Field("toggleSound", &PauseMenu::toggleSound)
        .Field("campaignMenu", &PauseMenu::campaignMenu)
        .Field("tournamentMenu", &PauseMenu::tournamentMenu)
        .Field("endlessDeadMenu", &PauseMenu::endlessDeadMenu)
        .Field("areyouSure", &PauseMenu::areyouSure)
        .Field("question", &PauseMenu::question)
        .Operation("MusicToggle", &PauseMenu::MusicToggle)
        .Operation("SoundToggle", &PauseMenu::SoundToggle);
}

void PauseMenu::OnEnable() {
    Time::SetScale(0);
    // Set without notice, because merely showing the stored setting must not count as a click and
    // run MusicToggle, which would write it back.
    toggleMusic->SetOnWithoutNotice(SoundSettingsData::IsMusicEnabled());
    toggleSound->SetOnWithoutNotice(SoundSettingsData::IsSoundEnabled());
    if (Level::instance) {
        const Level::GAME_TYPE type = Level::instance->GetGameType();
        campaignMenu->SetActive(type == Level::GAME_TYPE::CAMPAIGN);
        tournamentMenu->SetActive(type == Level::GAME_TYPE::TOURNAMENT);
        endlessDeadMenu->SetActive(type == Level::GAME_TYPE::ENDLESS_DEADS);
        question->SetTerm(WhatGivingUpCosts(type));
    }
    // A confirmation left open when the menu last closed must not greet the player at the next
    // pause.
    areyouSure->SetActive(false);
    if (Game::instance) Game::instance->endlessDeadsCanNotSaveAndQuit->SetActive(false);
    ADHelper::ShowInter();
}

void PauseMenu::OnFrame() {
    // Renewed in each frame, so a scale set by other code while the menu is up lasts only until
    // this runs again.
    Time::SetScale(0);
}

void PauseMenu::OnDisable() {
    // The menu also goes when its scene does, and the controller may have gone first.
    if (Game::instance) {
        Game::instance->ResumeTime();
    } else {
        Time::SetScale(1);
    }
}

void PauseMenu::MusicToggle() {
    // Stored before ApplyToMixer, which takes no argument and so has to work from the stored
    // settings.
    SoundSettingsData::SetMusicEnabled(toggleMusic->IsOn());
    SoundSettingsData::ApplyToMixer();
}

void PauseMenu::SoundToggle() {
    SoundSettingsData::SetEffectsEnabled(toggleSound->IsOn());
    SoundSettingsData::ApplyToMixer();
}

void DefeatMenu::Describe(Schema<DefeatMenu>& schema) {
    schema.Field("description", &DefeatMenu::description);
}

// A tournament defeat picks one of the opponent's lines at random. The list is tested first
// because there must be something to pick from; without a persona or lines the text stays as it
// was.
void DefeatMenu::OnEnable() {
    const Level& level = *Level::instance;
    if (!CampaignData::IsInTournamentMode()) {
        description->SetTerm(level.tip);
    } else if (level.personality && !level.personality->aiWon.empty()) {
        description->SetTerm(CosmeticRandom().Pick(level.personality->aiWon));
    }
}

void WinMenu::Describe(Schema<WinMenu>& schema) {
    schema.Field("gemsText", &WinMenu::gemsText)
        .Field("winMessageText", &WinMenu::winMessageText)
        .Field("timeText", &WinMenu::timeText)
        .Field("tournamentModeProfiles", &WinMenu::tournamentModeProfiles)
        .Field("titleText", &WinMenu::titleText)
        .Field("endlessBackground", &WinMenu::endlessBackground)
        .Field("standardBackground", &WinMenu::standardBackground)
        .Field("gemsEndlessText", &WinMenu::gemsEndlessText)
        .Field("gemLandingPad", &WinMenu::gemLandingPad)
        .Field("gemLandingPadTournament", &WinMenu::gemLandingPadTournament);
}

void WinMenu::OnStart() {
    ADHelper::ShowInter();
    ADHelper::ShowBanner();
}

void WinMenu::ShowProfileOf(const Personality* persona) {
    // No persona means no picture at all, so the loop below hides each of them.
    if (persona) return persona->ShowPortraitAmong(*tournamentModeProfiles);
    for (Object* picture : tournamentModeProfiles->Children()) picture->SetActive(false);
}

// Goes one way only: nothing in this class brings the usual parts back.
void WinMenu::UseNightLayout() {
    endlessBackground->SetActive(true);
    gemsEndlessText->GetObject().SetActive(true);
    gemLandingPadTournament->SetActive(true);
    gemsText->GetObject().SetActive(false);
    timeText->GetObject().SetActive(false);
    for (Object* part : {gemLandingPad, tournamentModeProfiles, titleText}) part->SetActive(false);
}

void UnitUnlocked::Describe(Schema<UnitUnlocked>& schema) {
    schema.Field("unlockedArcherStuff", &UnitUnlocked::unlockedArcherStuff)
        .Field("unlockedVoridadaStuff", &UnitUnlocked::unlockedVoridadaStuff)
        .Field("unlockedRazerevaStuff", &UnitUnlocked::unlockedRazerevaStuff)
        .Field("unlockedGiantStuff", &UnitUnlocked::unlockedGiantStuff)
        .Field("unlockedZudireduveStuff", &UnitUnlocked::unlockedZudireduveStuff)
        .Field("unlockedCastleArcherStuff", &UnitUnlocked::unlockedCastleArcherStuff)
        .Operation("Close", &UnitUnlocked::Close);
}

void UnitUnlocked::AddUnitToUnlock(UnitType type) {
    // The queue is static, so kinds can be added while no panel exists. The same kind added twice
    // is announced twice.
    unitsToUnlock.push_back(type);
    Log::Debug("Unlocked {}", EnumName(type));
}

const std::vector<Ref<Object>>& UnitUnlocked::Stuff(UnitType type) const {
    switch (type) {
        case UnitType::ARCHER: return unlockedArcherStuff;
        case UnitType::CASTLE_ARCHER: return unlockedCastleArcherStuff;
        case UnitType::ZUDIREDUVE: return unlockedZudireduveStuff;
        case UnitType::VORIDADA: return unlockedVoridadaStuff;
        case UnitType::RAZEREVA: return unlockedRazerevaStuff;
        // Leaves the switch for the return below it. With no default, a compiler can warn when a
        // new kind lacks a case, and a value outside the enum still gets a list.
        case UnitType::GIANT: break;
    }
    return unlockedGiantStuff;
}

void UnitUnlocked::OnEnable() {
    if (unitsToUnlock.empty()) {
        GetObject().SetActive(false);
        return Log::Debug("There is no unit to announce");
    }
    // Clears the pieces of all kinds first, because Close shows the same panel again while those
    // of the last announcement are still active.
    for (UnitType type : EnumValues<UnitType>()) {
        for (Object* piece : Stuff(type)) piece->SetActive(false);
    }
    for (Object* piece : Stuff(unitsToUnlock.front())) piece->SetActive(true);
    unitsToUnlock.pop_front();
}

// With ARCHER and GIANT queued, the first showing takes ARCHER and leaves one. Close then switches
// the object off and on, which runs OnEnable again for GIANT, and the next Close finds the queue
// empty and quits.
void UnitUnlocked::Close() {
    if (unitsToUnlock.empty()) return Game::instance->Quit();
    GetObject().SetActive(false);
    GetObject().SetActive(true);
}

}  // namespace game
