/*
 * Plays a lesson as a chain of states and then turns into an ordinary battle. OnFrame calls the
 * current state once a frame, and a state moves on through Enter when the player has done what it
 * asks or its time is up. The steps free the controls bit by bit, slow the clock when the player
 * hesitates and hold enemy groups back through pauseSpawnGroups. Finishing and skipping both pass
 * through EnterAmbush, which undoes the lesson's restrictions and leaves Ambush as the last state.
 */
#include "match/levels/ambush_level.h"

#include "battle/team/team.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/hud_inventory.h"
#include "match/levels/lesson.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

namespace {

using namespace lesson;

constexpr auto BOOST = ShopData::Item::MINER_GOLD_RUSH;
constexpr float ARROW_DISTANCE = 1;
/// On the spawn-group clock, which runs only while the ambush is being shown.
constexpr float EARLIEST_AMBUSH = 0.1f, LATEST_AMBUSH = 3.5f, END_OF_LESSON = 7;

HudInventory& Inventory() {
    return *Hud::instance->inventoryHud->GetComponent<HudInventory>();
}

void AllowShop(bool isAllowed) {
    Inventory().shopButtonAnimator->GetComponent<Button>()->interactable = isAllowed;
}

void ShowOnlyTheBoost() {
    for (const auto& [item, card] : Inventory().itemToButtons) card->SetActive(item == BOOST);
}

void LookLeft() {
    Level::FixCameraToPosition(Game::instance->LeftEdge() + Game::ScreenWidth() / 2);
}

void LookRight() {
    Level::FixCameraToPosition(Game::instance->RightEdge() - Game::ScreenWidth() / 2);
}

void SlowToAHalt() {
    // Short of 0, which would count as a pause and stop the music.
    constexpr float EASING = 0.1f, STANDSTILL = 1e-6f;
    // Has to be called in each frame, as one call takes off only a tenth: 1, 0.9, 0.81 and so on.
    // After about 130 frames the scale is no longer above STANDSTILL and is left there, small but
    // positive.
    if (Time::Scale() > STANDSTILL) Time::SetScale(Lerp(Time::Scale(), 0.f, EASING));
}

// Lists the exceptions, so a new kind counts as a melee fighter until it is named here.
bool FightsHandToHand(UnitType type) {
    return type != UnitType::ARCHER && type != UnitType::ARCHER_ELITE && type != UnitType::RAZEREVA &&
           type != UnitType::MINER;
}

}  // namespace

ENGINE_REGISTER(AmbushLevel);

void AmbushLevel::Describe(Schema<AmbushLevel>& schema) {
    schema.Extends<DuskLevel>().Field("beginingAudioLoop", &AmbushLevel::beginingAudioLoop);
}

void AmbushLevel::Check(Problems& problems) const {
    Level::Check(problems);
    problems.Require(beginingAudioLoop, "beginingAudioLoop is not set");
    problems.Require(levelType == LEVEL_TYPE::DEFENCE, "the ambush lesson must be DEFENCE");
    problems.Require(std::ranges::count(friendlyTeam.startingUnits, UnitType::MINER) > 0,
                     "the ambush lesson must start with a miner, or its boost cannot be cast");
    int ambushes = 0;
    for (const SpawnGroup& group : enemyTeam.spawnGroups) {
        // A group at 8 s belongs to the battle and is passed over. One at 2 s is the ambush, while
        // one at 5 s is counted and then fails the range below.
        if (group.time > END_OF_LESSON) continue;
        ++ambushes;
        problems.Require(group.time >= EARLIEST_AMBUSH && group.time <= LATEST_AMBUSH,
                         "the ambush must come between 0.1 and 3.5 s, and every other group after 7 s");
        problems.Require(!group.units.empty() && std::ranges::all_of(group.units, FightsHandToHand),
                         "the ambush must be melee only, or it stops out of the wall's reach");
    }
    problems.Require(ambushes == 1, "exactly one group must come during the lesson");
}

void AmbushLevel::OnStart() {
    // The lesson waits for the start scroll, behind which the controls are within reach already.
    DisableAllInteractions();
    pauseSpawnGroups = true;
    PlayMusic(beginingAudioLoop, true);
    BrindakAnalytics::ReportEvent("tutorial_start_ambush");
}

void AmbushLevel::OnFrame() {
    Level::OnFrame();
    const bool isLessonOver = state == &AmbushLevel::Ambush;
    if (!isLessonOver && Game::instance->winningTeam) return HideTutorialMessage();
    if (!isLessonOver && IsInterrupted()) return;
    (this->*state)();
    // Added after the state has run, so a state just entered sees one frame's delta in its first
    // call, not 0.
    timeInState += Time::Delta();
}

void AmbushLevel::OnDestroy() {
    // Still 1 when the lesson was left or skipped before the cast step saw the boost active.
    if (hustlesToSubtract == 1) ShopData::ConsumeItem(BOOST);
}

void AmbushLevel::Enter(State next, const char* event) {
    state = next;
    timeInState = 0;
    BrindakAnalytics::ReportEvent(event);
}

// Offered from Begin until the power bar is opened, where HideSkip withdraws it. It calls
// EnterAmbush directly, so the remaining steps and their events are passed over.
void AmbushLevel::SkipTutorial() {
    constexpr int GOLD = 400;
    HideSkip();
    Player().gold += GOLD;
    BuildUnits(Player(), NeededKinds<UnitType::ZUDIREDUVE, UnitType::ZUDIREDUVE>());
    EnterAmbush();
}

void AmbushLevel::Begin() {
    DisableAllInteractions();
    // Puts a boost in stock so that the cast step can be done even by a player who owns none. The
    // cards are refreshed afterwards to show it.
    ShopData::BuyItem(BOOST, true);
    hustlesToSubtract = 1;
    Inventory().UpdateInventory();
    isInRailsTutorial = true;
    OfferSkip(*this, SEEN_KEY, "AmbushLevel.SkipTutorial", [this] { SkipTutorial(); });
    Enter(&AmbushLevel::LetsGatherSomeResources, "tutorial_lets_gather");
}

void AmbushLevel::LetsGatherSomeResources() {
    constexpr float READING_SECONDS = 4;
    LookLeft();
    ShowTutorialMessage("ambush_lets_gather"_message);
    if (timeInState > READING_SECONDS) Enter(&AmbushLevel::WhatIsTheInventory, "tutorial_what_is_inventory");
}

void AmbushLevel::WhatIsTheInventory() {
    constexpr float PATIENCE = 6;
    Toggle& toggle = *Inventory().toggle;
    LookLeft();
    PointAt(toggle.Position(), ARROW_DISTANCE);
    ShowTutorialMessage("ambush_inventory"_message);
    toggle.interactable = true;
    if (timeInState > PATIENCE) SlowToAHalt();
    if (!toggle.IsOn()) return;

    ShowOnlyTheBoost();
    HideSkip();
    HideTutorialMessage();
    AllowShop(false);
    Enter(&AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost, "tutorial_cast_hustle");
}

void AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost() {
    constexpr float SECONDS_TO_PROMPT = 2, PATIENCE = 4;
    HudInventory& inventory = Inventory();
    LookLeft();
    if (timeInState < SECONDS_TO_PROMPT) {
        // The step before may have slowed the clock while it waited for the bar to open.
        Time::SetScale(1);
    } else {
        // The player may have closed the bar again.
        const Object& next = inventory.toggle->IsOn() ? *inventory.itemToButtons.at(BOOST) : inventory.GetObject();
        PointAt(next.Position(), ARROW_DISTANCE);
        ShowTutorialMessage("ambush_cast"_message);
        if (timeInState > PATIENCE) SlowToAHalt();
    }
    // Repeated in each frame, because a cast refreshes the bar through UpdateInventory, which can
    // bring the other cards back.
    ShowOnlyTheBoost();
    if (!Player().IsSpellActive(BOOST)) return;

    hustlesToSubtract = 0;
    Time::SetScale(1);
    HideTutorialMessage();
    AllowShop(true);
    DisableAllInteractions();
    // Has to follow DisableAllInteractions, which would otherwise switch these off again.
    for (Button* button : Hud::instance->unitBuildButtons) button->interactable = true;
    inventory.HideInventory();
    Enter(&AmbushLevel::OhNoTheAmbushIsStarting, "tutorial_ambush_starting");
}

void AmbushLevel::OhNoTheAmbushIsStarting() {
    constexpr float CALM_SECONDS = 6, END = 10;
    if (timeInState > CALM_SECONDS) {
        Inventory().HideInventory();
        ShowTutorialMessage("ambush_ambush"_message);
        // From here to END the groups' clock gets about 10 - 6 = 4 s, enough for an ambush due at
        // 3.5 s at the latest.
        pauseSpawnGroups = false;
        LookRight();
    }
    if (timeInState <= END) return;
    HideTutorialMessage();
    Enter(&AmbushLevel::GarrisonYourTroops, "tutorial_garrison");
}

void AmbushLevel::GarrisonYourTroops() {
    constexpr float PATIENCE = 2;
    Toggle& garrison = *Hud::instance->garrisonButton;
    LookLeft();
    ShowTutorialMessage("ambush_garrison"_message);
    PointAtButton(garrison);
    garrison.interactable = true;
    if (timeInState > PATIENCE) SlowToAHalt();
    if (Player().stance != Team::Stance::GARRISON) return;

    HideTutorialMessage();
    Time::SetScale(1);
    // The ambush is on the field by now, so the groups meant for the battle are held back until
    // EnterAmbush.
    pauseSpawnGroups = true;
    Enter(&AmbushLevel::WaitForArchersToKillTheOpponents, "tutorial_wait_for_archers");
}

void AmbushLevel::WaitForArchersToKillTheOpponents() {
    // The prompt to leave the garrison waits until no attacker is left. The step itself ends on
    // the change of stance, which is tested in each frame.
    if (Computer().militaryPopulation == 0) {
        SlowToAHalt();
        ShowTutorialMessage("ambush_survived"_message);
        PointAtButton(*Hud::instance->defendButton);
        EnableAllInteractions();
    }
    if (Player().stance == Team::Stance::GARRISON) return;
    Time::SetScale(1);
    Enter(&AmbushLevel::EnterAmbush, "tutorial_ambush_finish");
}

// Runs either as a state or straight from SkipTutorial, so it assumes nothing about the step
// before: time may be slowed, a message up, cards hidden or controls locked. Clearing timeElapsed
// keeps the lesson's length out of the battle's.
void AmbushLevel::EnterAmbush() {
    Game::instance->ResumeTime();
    HideTutorialMessage();
    timeElapsed = 0;
    PlayMusic(backgroundMusic, false);
    pauseSpawnGroups = false;
    MarkAsSeen(SEEN_KEY);
    Inventory().UpdateInventory();
    EnableAllInteractions();
    // Set without Enter, so no further event is reported. Ambush does not use timeInState. OnFrame
    // takes this state as the end of the lesson and no longer stops for interruptions.
    state = &AmbushLevel::Ambush;
}

void AmbushLevel::Ambush() {
    constexpr int STOCKPILE = 650;
    constexpr float TIP_SECONDS = 4;
    AdvanceSun();
    Computer().Attack();
    isInRailsTutorial = false;
    // The sun and the attack above must go on in each frame, so only the tip is cut short here. It
    // comes once, at the first frame with more than 650 gold; exactly 650 is not enough.
    if (Player().gold <= STOCKPILE || Game::instance->winningTeam || hasShownBuildSomeUnitsTip) return;
    hasShownBuildSomeUnitsTip = true;
    ShowTutorialMessage("ambush_stockpile"_message);
    CallAfter("HideTips", TIP_SECONDS, [this] { HideTips(); });
}

}  // namespace game
