/*
 * Stops time while the menu is shown and offers the buttons and the giving-up question that suit
 * the kind of game. OnEnable sets everything up anew, OnFrame holds the time scale at zero, and
 * OnDisable lets time go on. The two toggles write to the sound settings, which are also where
 * their state is read from.
 */
#include "match/panels/pause_menu.h"

#include "battle/sound/sound_settings_data.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/levels/level.h"
#include "services/ads/ad_helper.h"

namespace game {

namespace {

const char* WhatGivingUpCosts(Level::GAME_TYPE type) {
    switch (type) {
        case Level::GAME_TYPE::TOURNAMENT: return "forfeit_question"_term;
        case Level::GAME_TYPE::ENDLESS_DEADS: return "end_run_question"_term;
        // Takes in the campaign and any kind of game added later.
        default: return "give_up_question"_term;
    }
}

}  // namespace

ENGINE_REGISTER(PauseMenu);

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

void PauseMenu::Check(Problems& problems) const {
    if (!question) return;
    // Goes through the same function as OnEnable, so a question added there is checked as well.
    for (const Level::GAME_TYPE type : EnumValues<Level::GAME_TYPE>())
        question->CheckTerm(problems, WhatGivingUpCosts(type));
}

void PauseMenu::OnEnable() {
    Time::SetScale(0);
    // Set without notice, because a notice would run the toggle's handler and write back the
    // setting that was just read.
    toggleMusic->SetOnWithoutNotice(SoundSettingsData::IsMusicEnabled());
    toggleSound->SetOnWithoutNotice(SoundSettingsData::IsSoundEnabled());
    // Without a level the buttons and the question keep the state they have.
    if (Level::instance) {
        const Level::GAME_TYPE type = Level::instance->GetGameType();
        campaignMenu->SetActive(type == Level::GAME_TYPE::CAMPAIGN);
        tournamentMenu->SetActive(type == Level::GAME_TYPE::TOURNAMENT);
        endlessDeadMenu->SetActive(type == Level::GAME_TYPE::ENDLESS_DEADS);
        question->SetTerm(WhatGivingUpCosts(type));
    }
    // A confirmation left open last time must not greet the player when the menu opens again.
    areyouSure->SetActive(false);
    if (Game::instance) Game::instance->endlessDeadsCanNotSaveAndQuit->SetActive(false);
    ADHelper::ShowInter();
}

void PauseMenu::OnFrame() {
    // Set again in each frame, since other code may change the scale while the menu is open.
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
    SoundSettingsData::SetMusicEnabled(toggleMusic->IsOn());
    // The setting has to be stored first, as the mixer is brought in line with what is stored.
    SoundSettingsData::ApplyToMixer();
}

void PauseMenu::SoundToggle() {
    SoundSettingsData::SetEffectsEnabled(toggleSound->IsOn());
    SoundSettingsData::ApplyToMixer();
}

}  // namespace game
