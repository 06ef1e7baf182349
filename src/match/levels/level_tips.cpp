/*
 * Shows messages in the tutorial box, points the arrow at the button they are about, and locks or
 * unlocks the HUD. A tip goes through ShowTip, which places the arrow, hands the key to
 * ShowTutorialMessage and sets a timer for HideTips. There is one box and one arrow for all
 * messages, and currentMessage remembers the last key. CheckForStanceTips runs on each frame of an
 * undecided battle and uses saved flags to give each stance tip once.
 */
#include <fmt/core.h>

#include "battle/team/team.h"
#include "engine/content/problems.h"
#include "engine/text/translations.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/hud_inventory.h"
#include "match/hud/tutorial_arrow.h"
#include "match/levels/level.h"
#include "match/levels/level_templates.h"
#include "match/levels/tournament_level.h"
#include "platform/host.h"

namespace game {

namespace {

constexpr float TIP_SECONDS = 4;
constexpr float TIP_ARROW_DISTANCE = 0.9f;
constexpr float TIP_ARROW_SECONDS = 1;

// The time counts from the last change of stance, so a player who switches away and back starts
// again from 0.
bool HasHeld(const Team& team, Team::Stance stance, float seconds) {
    return team.stance == stance && Time::Now() - team.timeOfStanceChange > seconds;
}

bool IsIdlingWithAStrongArmy(const Team& team) {
    constexpr int STRONG_ARMY = 10;
    constexpr float BOLDNESS = 1.5f;
    constexpr float IDLE_SECONDS = 60;
    // All three must hold. With 12 soldiers, 1.5 * 12 = 18 beats an enemy army of 17 but not one
    // of 18, and 10 soldiers are too few in any case.
    return team.militaryPopulation > STRONG_ARMY &&
           BOLDNESS * static_cast<float>(team.militaryPopulation) >
               static_cast<float>(team.enemyTeam->militaryPopulation) &&
           HasHeld(team, Team::Stance::DEFEND, IDLE_SECONDS);
}

bool IsHidingTooLong(const Team& team) {
    constexpr float HIDING_SECONDS = 30;
    return HasHeld(team, Team::Stance::GARRISON, HIDING_SECONDS);
}

/// With a mouse and keys, a message may have a wording that names them.
std::string WithKeys(const std::string& key) {
    return key + "_keys";
}

std::string WordingForHost(const std::string& key) {
    const std::string withKeys = WithKeys(key);
    // On a device without touch, "tip_attack" becomes "tip_attack_keys" if that term exists;
    // otherwise the plain key is used.
    return !platform::Host::isTouch && Translations::Has(withKeys) ? withKeys : key;
}

void SetInteractions(bool areAllowed) {
    const Hud& hud = *Game::instance->hud;
    for (Toggle* stance : {hud.attackButton, hud.defendButton, hud.garrisonButton}) stance->interactable = areAllowed;
    for (Button* button : hud.unitBuildButtons) button->interactable = areAllowed;
    // The HUD may lack an inventory, or the inventory a toggle; both are tested before use.
    const auto* inventory = hud.inventoryHud ? hud.inventoryHud->GetComponent<HudInventory>() : nullptr;
    if (inventory && inventory->toggle) inventory->toggle->interactable = areAllowed;
}

}  // namespace

// Names of this kind are judged by Translations::Has, so each must be a known term.
const NeededName::Kind MESSAGE{"term", &Translations::Has};

void Level::ShowTutorialMessage(const std::string& key) {
    // Hiding the box does not clear currentMessage, so the same key brings up nothing until
    // another message has been shown.
    if (key == currentMessage) return;
    Object& box = *Game::instance->tutorialMessage;
    // Restarts the animation with which the box appears.
    box.SetActive(false);
    box.SetActive(true);
    box.GetComponentInChildren<Text>()->SetTerm(WordingForHost(key));
    // Keeps the plain key and not the "_keys" wording, so that the comparison above works with
    // either.
    currentMessage = key;
}

void Level::HideTutorialMessage() {
    Game::instance->tutorialMessage->SetActive(false);
}

void Level::DelayedHideTutorialMessage() {
    CallAfter("HideTutorialMessage", TIP_SECONDS, [this] { HideTutorialMessage(); });
}

void Level::CheckForStanceTips() {
    if (isInRailsTutorial) return;
    const Team& player = *Game::instance->friendlyTeam;
    // A DEFENCE level has no enemy statue to attack, so the tip is not given there. This tip needs
    // the DEFEND stance and the next one GARRISON, so the two cannot come in the same frame.
    if (!CampaignData::hasShownAttackTip && levelType != LEVEL_TYPE::DEFENCE && IsIdlingWithAStrongArmy(player)) {
        ShowAttackTip();
        CampaignData::hasShownAttackTip = true;
        // Saved at once, so that the tip does not return in a later battle.
        CampaignData::Save();
    }
    if (!CampaignData::hasShownDefendTip && IsHidingTooLong(player)) {
        ShowDefendTip();
        CampaignData::hasShownDefendTip = true;
        CampaignData::Save();
    }
}

void Level::ShowAttackTip() {
    ShowTip("tip_attack"_message, Game::instance->hud->attackButton);
}

void Level::ShowDefendTip() {
    ShowTip("tip_defend"_message, Game::instance->hud->defendButton);
}

void Level::ShowReinforcementsTip() {
    ShowTip("tip_reinforcements"_message, nullptr);
}

void Level::ShowPoisonTip() {
    ShowTutorialMessage("tip_poison"_message);
    DelayedHideTutorialMessage();
}

void Level::ShowTip(const std::string& key, const Component* pointedAt) {
    // A tip about no particular button passes null and gets no arrow.
    if (pointedAt) TutorialArrow::instance->PointUpAt(pointedAt->Position(), TIP_ARROW_DISTANCE, TIP_ARROW_SECONDS);
    ShowTutorialMessage(key);
    CallAfter("HideTips", TIP_SECONDS, [this] { HideTips(); });
}

void Level::CheckMessageBox(Problems& problems, const Object& box) {
    const Text* message = box.GetComponentInChildren<Text>(Search::ALL);
    if (!message) return;
    for (const std::string& key : NeededName::Filed(MESSAGE)) {
        message->CheckTerm(problems, key);
        // The wording with keys is optional, so it is laid out only where a translation exists.
        if (Translations::Has(WithKeys(key))) message->CheckTerm(problems, WithKeys(key));
    }
    for (const auto& [path, level] : LevelTemplates()) {
        if (const auto* match = dynamic_cast<const SuperDeathMatchLevel*>(level)) {
            // These messages are named by the level templates and not by the code, so the loop
            // above does not cover them.
            for (const SuperDeathMatchLevel::GoldGift& gift : match->goldGifts)
                message->CheckTerm(problems, gift.message);
        }
    }
}

void Level::HideTips() {
    TutorialArrow::instance->GetObject().SetActive(false);
    HideTutorialMessage();
}

void Level::DisableAllInteractions() {
    SetInteractions(false);
}

void Level::EnableAllInteractions() {
    SetInteractions(true);
    // Goes further than undoing the lock: each build button is also enabled, which
    // DisableAllInteractions does not touch.
    for (Button* button : Game::instance->hud->unitBuildButtons) button->SetEnabled(true);
}

}  // namespace game
