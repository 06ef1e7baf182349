/*
 * Runs a scripted lesson as a state machine: `state` points to one step, which OnStep calls until
 * that step names the next through Enter. A waiting step thus repeats its message, arrow and
 * locks, and moves on when the player has done what it asks or, in some steps, when time runs out.
 * The path leads from a first miner through mining, two fighters and the attack to the enemy's
 * statue, and then to tips that wait for losses. SelectMiner sets minerSelected and the original
 * mining amount, which MineGold needs.
 */
#include "match/levels/tutorial.h"

#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/tutorial_arrow.h"
#include "match/levels/lesson.h"
#include "match/user_interface.h"
#include "roster/controls/controls.h"
#include "roster/units/miner.h"
#include "roster/units/miner_ai.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

namespace {

using namespace lesson;
using enum UnitType;

// Check holds the level's content to these amounts. MINER_GOLD is both the player's starting gold
// and the price of a miner, so the first purchase leaves nothing.
constexpr int MINER_GOLD = 150, GOLD_MINED = 100, FIGHTERS_GOLD = 250, FIGHTERS = 2;
constexpr float MINER_DEPTH = 0.8f, STANDING_SPEED = 0.1f;
constexpr int STRIKES_TO_FILL_BAG = 3;
/// How far short of its target the arrow stops.
constexpr float AT_SMALL_BUTTON = 0.5f, AT_BUTTON = 1, AT_UNIT = 2;

Button& BuildButton(UnitType type) {
    return *Hud::instance->BuildButton(type);
}

/// A locked button is dimmed too, so that the one to press stands out.
void AllowBuilding(UnitType type, bool isAllowed) {
    BuildButton(type).SetEnabled(isAllowed);
    BuildButton(type).interactable = isAllowed;
}

void AllowStances(bool garrison, bool defend, bool attack) {
    const Hud& hud = *Hud::instance;
    hud.garrisonButton->interactable = garrison;
    hud.defendButton->interactable = defend;
    hud.attackButton->interactable = attack;
}

void LetMinersWork(bool isAbleToMine) {
    for (const Unit* unit : Player().units) {
        // Units with another kind of AI, or with none, fail the cast and are passed over.
        if (auto* work = dynamic_cast<MinerAi*>(unit->ai.get())) work->isAbleToMine = isAbleToMine;
    }
}

// Takes the first miner in the team's list, or null when the team has none. BuildMiner uses that
// null to tell that the miner is not on the field yet.
Unit* FirstMiner() {
    const auto found = std::ranges::find(Player().units, MINER, [](const Unit* unit) { return unit->type; });
    return found == Player().units.end() ? nullptr : found->Get();
}

const Mine* NearestMine(const Unit& miner) {
    const auto distance = [&miner](const Mine* mine) {
        // Only x and y count, so a difference in z does not make a mine farther.
        return glm::distance(Vec2(mine->Position()), Vec2(miner.Position()));
    };
    const Mine* nearest = nullptr;
    for (const Mine* mine : Game::instance->mines) {
        // Empty entries are skipped, and of two mines equally far the earlier one stays. Without a
        // mine the result is null.
        if (mine && (!nearest || distance(mine) < distance(nearest))) nearest = mine;
    }
    return nearest;
}

void ManTheOutpost() {
    BuildUnits(Computer(), NeededKinds<ARCHER, MINER, MINER>());
}

}  // namespace

ENGINE_REGISTER(Tutorial);

void Tutorial::Describe(Schema<Tutorial>& schema) {
    schema.Extends<Level>();
}

// The steps take these facts for granted and do not test them while the lesson runs, so a change
// to the level or to a unit's price has to show up here.
void Tutorial::Check(Problems& problems) const {
    Level::Check(problems);
    problems.Require(friendlyTeam.startingGold == MINER_GOLD && friendlyTeam.startingUnits.empty(),
                     "the tutorial must start the player with 150 gold and no units");
    problems.Require(enemyTeam.startingGold == 0 && enemyTeam.startingUnits.empty() && enemyTeam.spawnGroups.empty(),
                     "the tutorial's enemy must have nothing until the lesson gives it units");
    problems.Require(levelType == LEVEL_TYPE::STANDARD && goldDistrubtionType == GOLD_DISTRIBUTION_TYPE::STANDARD,
                     "the tutorial needs the enemy's statue and the standard mines");
    for (const UnitType kind : {MINER, ZUDIREDUVE}) {
        problems.Require(std::ranges::count(friendlyTeam.unitTypes, kind) > 0,
                         fmt::format("the tutorial must let the player build {}", EnumName(kind)));
    }
    const auto* miner = Templates::FindComponent<Unit>("Units/Miner"_template);
    const auto* fighter = Templates::FindComponent<Unit>("Units/Zudireduve"_template);
    problems.Require(miner && miner->cost == MINER_GOLD, "the tutorial needs a miner to cost 150");
    // At 125 each, two fighters use up the 250 gold that DeselectMiner gives. At 126 they would
    // need 252, and the player could not pay for the second.
    problems.Require(fighter && FIGHTERS * fighter->cost <= FIGHTERS_GOLD,
                     "the tutorial needs two sword fighters to cost at most 250");
}

void Tutorial::LoadAi() {
    Level::LoadAi();
    if (CampaignData::difficulty == CampaignData::NORMAL) Game::instance->hud->inventoryHud->SetActive(false);
}

void Tutorial::OnStart() {
    // No step runs behind the start scroll, where the toggles are within reach already.
    AllowStances(false, false, false);
    BrindakAnalytics::ReportEvent("tutorial_start");
}

void Tutorial::OnFrame() {
    Level::OnFrame();
    // Hidden again in each frame, after the base class has had its turn, so that the button stays
    // away even if something else shows it.
    Hud::instance->minerControls->blockButton->SetActive(false);
}

void Tutorial::OnStep() {
    // After a win no step runs, so the current one cannot bring its message back. The swipe prompt
    // is put away here as well, since its own step no longer gets the chance.
    if (Game::instance->winningTeam) {
        Hud::instance->swipeAnimation->SetActive(false);
        return HideTutorialMessage();
    }
    (this->*state)();
    // With more than one military unit the computer loses its gold in each step, which keeps it
    // from saving up for a larger army against a beginner.
    if (Computer().militaryPopulation > 1) Computer().gold = 0;
}

// Only stores the next step, which first runs in the next physics step. The rest of the calling
// step still runs, so a call to Enter belongs at its end.
void Tutorial::Enter(State next, const char* event) {
    state = next;
    stateChangeTime = Time::Now();
    if (event) BrindakAnalytics::ReportEvent(event);
}

// Can come in the middle of a step's work, so it puts away what a step may have left on screen and
// frees the controls before it enters the empty Finish. From then on OnStep has no lesson to run.
void Tutorial::SkipTutorial() {
    ManTheOutpost();
    BuildUnits(Player(), NeededKinds<MINER, MINER, ZUDIREDUVE, ZUDIREDUVE>());
    HideSkip();
    HideTutorialMessage();
    EnableAllInteractions();
    Enter(&Tutorial::Finish, "tutorial_skip");
}

// Runs as the first step and not from OnStart, so it waits until the start scroll has let time go
// on.
void Tutorial::Begin() {
    AllowBuilding(ZUDIREDUVE, false);
    AllowStances(false, false, false);
    Player().statue->isPassiveIncomeEnabled = Computer().statue->isPassiveIncomeEnabled = false;
    isInRailsTutorial = true;
    OfferSkip(*this, SEEN_KEY, "Tutorial.SkipTutorial", [this] { SkipTutorial(); });
    Enter(&Tutorial::BuildMiner, "tutorial_build_miner");  // plain string: an analytics event
}

void Tutorial::BuildMiner() {
    ShowTutorialMessage("tutorial_build_miner"_message);
    PointAtButton(BuildButton(MINER));
    // Gold below the price means that the miner has been ordered, so the offer to skip goes even
    // before the miner appears.
    if (Player().gold < MINER_GOLD) HideSkip();
    if (!FirstMiner()) return;

    // The miner must stand idle until the player selects it, or it would fetch gold by itself and
    // leave nothing to teach. MineGold lets it work again.
    LetMinersWork(false);
    for (const Unit* unit : Player().units) {
        if (unit->type == MINER) unit->GetObject().SetY(Game::DepthY(MINER_DEPTH));
    }
    HideSkip();
    Enter(&Tutorial::SelectMiner, "tutorial_select_miner");  // plain string: an analytics event
}

void Tutorial::SelectMiner() {
    constexpr float SECONDS_TO_ARROW = 7, SCREEN_MARGIN = 1.5f;
    ShowTutorialMessage("tutorial_select_miner"_message);
    Unit* selected = UserInterface::instance->UnitSelected();
    if (const Unit* miner = FirstMiner(); miner && !selected) {
        if (TimeInStep() > SECONDS_TO_ARROW) PointAt(Vec3(miner->collider2d->Bounds().Center(), 0), AT_UNIT);
        // On a narrow screen it would walk out of sight.
        const float reach = Game::ScreenWidth() / 2 - SCREEN_MARGIN;
        // Keeps the miner at least 1.5 inside the screen's edge. With a screen 20 wide the reach
        // is 8.5, so for a miner at 30 the camera stays between 21.5 and 38.5.
        FixCameraToPosition(Clamp(Game::CameraX(), miner->X() - reach, miner->X() + reach));
    }
    if (!selected) return;

    minerSelected = dynamic_cast<Miner*>(selected);
    // With another unit selected the step stays as it is and tries again in the next one.
    if (!minerSelected) {
        return Log::Warning("Somehow selected something that wasn't a miner: {}", selected->GetObject().name);
    }
    originalAmountMinedPerHit =
        std::exchange(minerSelected->amountMinedPerHit, minerSelected->bagSize / STRIKES_TO_FILL_BAG + 1);
    Enter(&Tutorial::MineGold, "tutorial_mine_gold");  // plain string: an analytics event
}

void Tutorial::MineGold() {
    ShowTutorialMessage("tutorial_mine_gold"_message);
    GuideMiner();
    UserInterface& input = *UserInterface::instance;
    // The player cannot drop the miner during this step, because the selection is restored each
    // time. DeselectMiner teaches that later.
    if (!input.UnitSelected()) input.SetUnitSelected(minerSelected);
    // Any one of three things ends the step: a full bag, more than 100 gold, or the miner's death.
    // The last keeps the lesson from waiting for a miner that can no longer mine.
    if (!minerSelected->IsBagFull() && Player().gold <= GOLD_MINED && !minerSelected->IsDead()) return;

    Log::Debug("The first gold has been mined");
    LetMinersWork(true);
    minerSelected->amountMinedPerHit = originalAmountMinedPerHit;
    Enter(&Tutorial::DeselectMiner, "tutorial_deselect_miner");  // plain string: an analytics event
}

void Tutorial::GuideMiner() const {
    const Miner& miner = *minerSelected;
    const Controls& panel = *Hud::instance->minerControls;
    // The joystick is shown only to a miner that stands still with no mine in reach. Below a speed
    // of 0.1 it counts as standing, so a tiny drift does not hide the hint.
    if (!miner.CanMine(NearestMine(miner)) && glm::length(miner.rigidbody2d->Velocity()) < STANDING_SPEED) {
        PointAt(panel.joystick->Position(), AT_BUTTON);
    } else if (!miner.IsMining()) {
        PointAt(panel.attackButton->Position(), AT_BUTTON);
    }
}

void Tutorial::DeselectMiner() {
    ShowTutorialMessage("tutorial_deselect_miner"_message);
    PointAt(Hud::instance->deselectButton->Position(), AT_SMALL_BUTTON);
    if (UserInterface::instance->UnitSelected()) return;
    // Sets the gold and does not add to it, so the next step starts from the same sum however much
    // was mined.
    Player().gold = FIGHTERS_GOLD;
    Enter(&Tutorial::BuildTwoZudireduve, "tutorial_build_zudireduve");
}

void Tutorial::BuildTwoZudireduve() {
    const int onField = Player().NumberOfUnitsOfType(ZUDIREDUVE);
    // Fighters in the queue count as well, so the message and the arrow move on when the player
    // presses the button, not when the unit arrives.
    const int ordered = onField + static_cast<int>(Player().buildQueue.size());
    if (ordered <= FIGHTERS || !Player().buildQueue.empty()) {
        // The number goes from 1 to 3: nothing ordered shows text 1, one ordered shows text 2, and
        // two or more show text 3, which stays until both are on the field.
        ShowTutorialMessage(NeededSeries<MESSAGE, "tutorial_build_zudireduve_{}", 1, FIGHTERS + 1>::Name(
            std::min(ordered, FIGHTERS) + 1));
    }
    if (ordered < FIGHTERS) PointAtButton(BuildButton(ZUDIREDUVE));
    AllowBuilding(ZUDIREDUVE, true);
    AllowBuilding(MINER, false);
    // A power can bring several at once.
    if (onField < FIGHTERS) return;
    HideTutorialMessage();
    Enter(&Tutorial::Attack, "tutorial_attack");  // plain string: an analytics event
}

void Tutorial::Attack() {
    constexpr float SECONDS_TO_LINE_UP = 6;
    // For six seconds the fighters take their places with the attack button still locked. After
    // that the button is freed and pointed at in each step.
    if (TimeInStep() > SECONDS_TO_LINE_UP) {
        ShowTutorialMessage("tutorial_attack"_message);
        Toggle& attack = *Hud::instance->attackButton;
        attack.interactable = true;
        PointAtButton(attack);
    }
    if (Player().stance != Team::Stance::ATTACK) return;
    AllowStances(true, true, true);
    Enter(&Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle, "tutorial_swipe");  // plain string: an analytics event
}

void Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle() {
    constexpr float SECONDS_TO_PROMPT = 2, PATIENCE = 8;
    Object& prompt = *Hud::instance->swipeAnimation;
    if (TimeInStep() > SECONDS_TO_PROMPT) {
        // Repeated while the prompt is up, so that a selected unit does not stay in the way of the
        // swipe.
        UserInterface::instance->DeselectUnit();
        ShowTutorialMessage("tutorial_swipe"_message);
        prompt.SetActive(true);
    }
    // Compares the statue with the right edge of the screen: a camera at 10 with a width of 20
    // sees up to 20, so a statue at 19 is in view. After eight seconds the lesson goes on without
    // the swipe.
    const bool isStatueInView = Computer().statue->X() < Game::CameraX() + Game::ScreenWidth() / 2;
    if (!isStatueInView && TimeInStep() <= PATIENCE) return;

    Time::SetScale(1);
    prompt.SetActive(false);
    // The enemy's units come only now, so the earlier steps run without opposition.
    ManTheOutpost();
    BuildUnits(Player(), NeededKinds<MINER>());
    Enter(&Tutorial::KillTheStatue, "tutorial_kill_statue");  // plain string: an analytics event
}

void Tutorial::KillTheStatue() {
    constexpr float SECONDS_TO_LOOK = 5;
    if (TimeInStep() < SECONDS_TO_LOOK) {
        ShowTutorialMessage("tutorial_kill_statue"_message);
        // Puts the right edge of the screen on the right edge of the level. The camera is held
        // there for five seconds, and a selection is dropped each time.
        FixCameraToPosition(Game::instance->RightEdge() - Game::ScreenWidth() / 2);
        return UserInterface::instance->DeselectUnit();
    }
    HideTutorialMessage();
    EnableAllInteractions();
    // Marked before the tips that follow, so a player who leaves during those has still seen the
    // tutorial.
    MarkAsSeen(SEEN_KEY);
    Enter(&Tutorial::WaitToShowTipForBuildingUnits);
}

void Tutorial::WaitToShowTipForBuildingUnits() {
    constexpr float QUIET_SECONDS = 10;
    // The tip needs at least two lost units and more than ten seconds in this step, whichever
    // comes later.
    if (TimeInStep() <= QUIET_SECONDS || Player().unitsLost <= 1) return;
    ShowTutorialMessage("tutorial_build_up"_message);
    Enter(&Tutorial::HideBolsterArmyMessage);
}

void Tutorial::HideBolsterArmyMessage() {
    constexpr float READING_SECONDS = 4;
    PointAtButton(BuildButton(ZUDIREDUVE));
    if (TimeInStep() <= READING_SECONDS) return;
    HideTutorialMessage();
    Enter(&Tutorial::TipDefend, "tutorial_tip_defend");
}

void Tutorial::TipDefend() {
    constexpr int BEARABLE_LOSSES = 3, SMALL_ARMY = 2;
    const Team& player = Player();
    // The tip comes at the fourth loss, if the player still attacks with two military units or
    // fewer. It locks the other stances, so defending is the only way on.
    if (player.unitsLost > BEARABLE_LOSSES && player.stance == Team::Stance::ATTACK &&
        player.militaryPopulation <= SMALL_ARMY) {
        ShowTutorialMessage("tutorial_defend_tip"_message);
        AllowStances(false, true, false);
        PointAtButton(*Hud::instance->defendButton);
    }
    // Tested apart from the tip, so a player who defends unprompted also moves on.
    if (player.stance != Team::Stance::DEFEND) return;
    AllowStances(true, true, true);
    TutorialArrow::instance->GetObject().SetActive(false);
    Enter(&Tutorial::HideDefend);
}

void Tutorial::HideDefend() {
    constexpr float QUIET_SECONDS = 4;
    HideTutorialMessage();
    if (TimeInStep() > QUIET_SECONDS) Enter(&Tutorial::PrepareToFinish);
}

void Tutorial::PrepareToFinish() {
    HideTutorialMessage();
    isInRailsTutorial = false;
    Enter(&Tutorial::Finish, "tutorial_finish");
}

}  // namespace game
