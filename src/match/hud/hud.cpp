/*
 * Drives the battle's display: it refreshes the readouts each step, passes build and stance
 * commands to the player's team, and switches the steering panels. Buttons and unit kinds are
 * matched by index, so unitBuildButtons must follow the order of BUILDABLE_KINDS; Check() verifies
 * this and BuildButton() depends on it. Panel changes go through ShowOnly(), which keeps
 * currentControls in step with what is visible.
 */
#include "match/hud/hud.h"

#include "battle/personality.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud_unit_button.h"
#include "match/levels/level.h"
#include "match/panels/pause_menu.h"
#include "match/panels/start_of_game_scroll.h"
#include "roster/controls/archer_controls.h"

namespace game {

namespace {

constexpr float BUILD_SOUND_VOLUME = 0.25f;

// Needs a live Game with a friendly team; nothing is checked here.
Team& Player() {
    return *Game::instance->friendlyTeam;
}

}  // namespace

ENGINE_REGISTER(Hud);

// The names given here must match those used by the content that fills the fields and calls the
// operations. currentControls is absent because ShowOnly() sets it at run time.
void Hud::Describe(Schema<Hud>& schema) {
    schema.Field("gold", &Hud::gold)
        .Field("population", &Hud::population)
        .Field("zudireduveControls", &Hud::zudireduveControls)
        .Field("minerControls", &Hud::minerControls)
        .Field("voridadaControls", &Hud::voridadaControls)
        .Field("archerControls", &Hud::archerControls)
        .Field("razerevaControls", &Hud::razerevaControls)
        .Field("startOfGameScroll", &Hud::startOfGameScroll)
        .Field("pauseMenu", &Hud::pauseMenu)
        .Field("unitUnlockedMenu", &Hud::unitUnlockedMenu)
        .Field("winScreen", &Hud::winScreen)
        .Field("defeatScreen", &Hud::defeatScreen)
        .Field("endlessDeadsDefeatScreen", &Hud::endlessDeadsDefeatScreen)
        .Field("unitBuildButtons", &Hud::unitBuildButtons)
        .Field("deselectButton", &Hud::deselectButton)
        .Field("selectedUnit", &Hud::selectedUnit)
        .Field("attackButton", &Hud::attackButton)
        .Field("defendButton", &Hud::defendButton)
        .Field("garrisonButton", &Hud::garrisonButton)
        .Field("goldAnimator", &Hud::goldAnimator)
        .Field("populationAnimator", &Hud::populationAnimator)
        .Field("inventoryHud", &Hud::inventoryHud)
        .Field("swipeAnimation", &Hud::swipeAnimation)
        .Field("skipTutorialButton", &Hud::skipTutorialButton)
        .Field("tapPrompt", &Hud::tapPrompt)
        .Field("personalityMessage", &Hud::personalityMessage)
        .Field("restartButton", &Hud::restartButton)
        .Operation("BuildMiner", &Hud::BuildMiner)
        .Operation("BuildZudireduve", &Hud::BuildZudireduve)
        .Operation("BuildArcher", &Hud::BuildArcher)
        .Operation("BuildVoridada", &Hud::BuildVoridada)
        .Operation("BuildRazereva", &Hud::BuildRazereva)
        .Operation("BuildGiant", &Hud::BuildGiant)
        .Operation("Defend", &Hud::Defend)
        .Operation("Attack", &Hud::Attack)
        .Operation("Garrison", &Hud::Garrison);
}

void Hud::Check(Problems& problems) const {
    // A missing button, or one without a HudUnitButton, counts as a statue. That kind cannot be
    // bought, so the comparison below fails instead of following a null pointer.
    const auto kindOf = [](const Button* button) {
        const auto* unitButton = button ? button->GetComponent<HudUnitButton>() : nullptr;
        return unitButton ? unitButton->unitType : UnitType::STATUE;
    };
    // Also fails when the number of buttons differs from the number of kinds.
    problems.Require(std::ranges::equal(unitBuildButtons, BUILDABLE_KINDS, {}, kindOf),
                     "unitBuildButtons must hold the six kinds' buttons, in order");
    // Game::FreezeAndClearHud() hides the display's direct children and an end screen is then
    // switched on alone, which works only if no hidden parent lies between.
    for (const Object* screen : {winScreen, defeatScreen, endlessDeadsDefeatScreen, unitUnlockedMenu}) {
        problems.Require(screen && screen->Parent() == &GetObject() && !screen->IsActiveSelf(),
                         "the end screens must be inactive, direct children of the display");
    }
    if (personalityMessage) PersonalityMessage::CheckLines(problems, *personalityMessage);
}

void Hud::OnCreate() {
    instance = this;
}

void Hud::OnStart() {
    for (Object* screen : {pauseMenu, winScreen, unitUnlockedMenu, defeatScreen, endlessDeadsDefeatScreen, tapPrompt}) {
        screen->SetActive(false);
    }
    HideUnitControls();
    // Restarting would forfeit the tournament, as Game::Restart() shows.
    if (CampaignData::IsInTournamentMode()) restartButton->SetActive(false);
    // A level may bring its own portrait for this kind; without one the button keeps the sprite it
    // has.
    if (Level::instance && Level::instance->clubManSprite) {
        BuildButton(UnitType::ZUDIREDUVE)->GetComponent<HudUnitButton>()->portrait->sprite =
            Level::instance->clubManSprite;
    }
}

void Hud::OnStep() {
    UpdateHud();
}

// Rewritten on each step, so code that changes gold or population need not notify the display.
void Hud::UpdateHud() {
    gold->SetText(std::to_string(Player().gold));
    population->SetText(fmt::format("{}/{}", Player().GetPopulation(), Game::POPULATION_LIMIT));
}

// The kind's index in BUILDABLE_KINDS is its button's index: ARCHER is at 2, so it gets the third
// button. A list that is too short makes at() throw.
Button* Hud::BuildButton(UnitType type) const {
    const auto* found = std::ranges::find(BUILDABLE_KINDS, type);
    return found == BUILDABLE_KINDS.end() ? nullptr : unitBuildButtons.at(found - BUILDABLE_KINDS.begin()).Get();
}

// Reads the level's list of allowed kinds, so Level::instance must be set. A kind that is not
// allowed is both disabled and hidden, and its cost is left alone.
void Hud::UpdateHudForLockedUnits() {
    const std::vector<UnitType>& allowed = Level::instance->friendlyTeam.unitTypes;
    for (Button* button : unitBuildButtons) {
        HudUnitButton& unitButton = *button->GetComponent<HudUnitButton>();
        button->interactable = std::ranges::find(allowed, unitButton.unitType) != allowed.end();
        button->GetObject().SetActive(button->interactable);
        // Hidden on every button, allowed or not.
        unitButton.cancelButton->GetObject().SetActive(false);
        if (button->interactable) unitButton.SetCost(Unit::GetUnitData(unitButton.unitType)->GetCost(true));
    }
}

void Hud::Build(UnitType type) {
    // Ignores the button unless time runs at exactly normal speed, so nothing can be queued while
    // the game is paused or on an end screen.
    if (Time::Scale() != 1) return;
    Player().QueueUnit(type);
    UnitBuildSound();
}

void Hud::UnitBuildSound() {
    PlaySound("UnitCreate"_sound, 0, BUILD_SOUND_VOLUME);
}

void Hud::PlaySound(const std::string& group, int priority, float volume) {
    SoundManager::PlayAtCamera(group, {.volume = volume, .priority = priority, .group = SoundManager::MIXER_GROUP::UI});
}

void Hud::Defend() {
    // The toggle is tested first, so switching it off gives no order. The sound plays only if the
    // team's own Defend() returns true; the other two stances work the same way.
    if (defendButton->IsOn() && Player().Defend()) PlaySound("Defend"_sound, 0);
}

void Hud::Attack() {
    // Game::instance is tested before Player(), which would dereference it.
    if (Game::instance && attackButton->IsOn() && Player().Attack()) PlaySound("Attack"_sound, 0);
}

void Hud::Garrison() {
    if (garrisonButton->IsOn() && Player().Garrison()) PlaySound("ManTheFort"_sound, 0);
}

void Hud::ActivateUnitControls(UnitType type) {
    // Asked before the switch, so a kind that the archer panel steers gets that panel whatever the
    // cases below say.
    if (ArcherControls::Steers(type)) return ShowOnly(archerControls);
    switch (type) {
        case UnitType::VORIDADA: return ShowOnly(voridadaControls);
        case UnitType::RAZEREVA: return ShowOnly(razerevaControls);
        case UnitType::MINER: return ShowOnly(minerControls);
        // Any kind without a case of its own shares this panel.
        default: return ShowOnly(zudireduveControls);
    }
}

void Hud::HideUnitControls() {
    // Null equals none of the panels, so all of them are hidden and currentControls becomes empty.
    ShowOnly(nullptr);
}

// Visits all five panels, so each must be assigned, even those that the level does not use. A
// panel missing from this list would never be hidden when another one is shown.
void Hud::ShowOnly(Controls* panel) {
    for (Controls* each : std::initializer_list<Controls*>{archerControls, zudireduveControls, voridadaControls,
                                                           minerControls, razerevaControls}) {
        each->GetObject().SetActive(each == panel);
    }
    currentControls = panel;
}

}  // namespace game
