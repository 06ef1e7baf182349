// The course of a night: who starts it, its steps, and what is kept of it.

#include "match/endless/endless_deads.h"

#include "battle/asset_cache.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "match/endless/night_scenery.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/levels/lesson.h"
#include "match/panels/start_of_game_scroll.h"
#include "platform/host.h"
#include "progress/achievements_data.h"
#include "progress/endless_deads_data.h"

namespace game {

namespace {

using lesson::Player;

constexpr float ENEMY_WALL_SHIFT = 5;
// The wave is spread over half the night plus up to 0.35 s: with a nightTime of 180, between 90
// and 90.35 seconds.
constexpr float WAVE_SHARE_OF_NIGHT = 0.5f, WAVE_EXTRA_SECONDS = 0.35f;
/// Added to the night's pace once nothing is left to fight.
constexpr float EMPTY_NIGHT_SPEED = 10;
constexpr float WIN_WAIT_SECONDS = 2, SUNRISE_SECONDS = 6;
// Compared with the saved day, which counts from 0, so 9 is the night shown as "Night 10".
constexpr int BRENNIC_LIVES_DAY = 9;
/// What a survivor keeps when the saved wound is more than it can bear.
constexpr float LEAST_HEALTH = 1;

struct Starter {
    UnitType type;
    /// From the statue.
    Vec2 offset;
};
const Starter FIRST_ARMY[]{{NeededKind<UnitType::MINER>(), {2, 0}},
                           {NeededKind<UnitType::VORIDADA_BRENNIC>(), {4, 0}},
                           {NeededKind<UnitType::ARCHER>(), {3, 1}},
                           {NeededKind<UnitType::ZUDIREDUVE_ENDLESS_DEADS>(), {3, -1}}};
// From the statue, like the offsets in FIRST_ARMY.
const Vec2 FALLEN_MAGE_OFFSET{-2, -0.9f};

// Makes a mage that is only scenery: the unit is disabled, its body no longer moves by physics and
// its colliders are off, so it lies where it is put. It is not built through the team, unlike the
// first army.
void LayFallenMage(Vec3 position) {
    constexpr float AT_ONCE = 10000;
    Unit& mage = AssetCache::GetUnit(NeededKind<UnitType::RAZEREVA>());
    mage.SetEnabled(false);
    mage.GetComponent<Body>()->SetKinematic(true);
    for (Collider* collider : mage.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    mage.SetPosition(position);

    SkeletonAnimation& figure = *mage.GetComponentInChildren<SkeletonAnimation>();
    // The scale is set by hand from the y position, so the figure has the size that belongs to its
    // depth on the field.
    figure.GetObject().SetLocalScale(figure.GetObject().LocalScale() * Game::BattlefieldScale(position.y));
    figure.GetSkeleton().SetAttachment(Unit::SLOT_HELMET, "upgrades/razerevahat1");
    // Clears whatever animation the figure came with, so the death does not start from it.
    figure.State().ClearTrack(Unit::BODY_TRACK);
    TrackEntry& death = *figure.State().SetAnimation(Unit::BODY_TRACK, mage.DeathAnimations().front(), false);
    // The track is moved straight to the end of a death that does not loop, so the mage is seen
    // already fallen instead of falling as the night starts.
    death.timeScale = AT_ONCE;
    death.SetTrackTime(death.AnimationEnd());
}

void BuildFirstArmy() {
    const Vec3 statue = Player().statue->Position();
    // With the statue at x = 10, the miner stands at x = 12 and the archer at x = 13, one unit
    // further along y.
    for (const auto& [type, offset] : FIRST_ARMY) {
        Player().BuildUnit(type, true).GetObject().SetPosition(statue + Vec3(offset, 0));
    }
    LayFallenMage(statue + Vec3(FALLEN_MAGE_OFFSET, 0));
}

void Wound(Unit& unit, float healthLoss) {
    // With a maxHealth of 100, a loss of 30 leaves 70, while a loss of 150 leaves 1 rather than a
    // unit that starts dead.
    unit.health = std::max(unit.maxHealth - healthLoss, LEAST_HEALTH);
}

// Fills two lists that run in parallel: entry i of healthLoss belongs to entry i of units. The
// loss is kept instead of the health, so Wound can take it from whatever maxHealth the unit has
// when it is rebuilt.
EndlessDeadsData::Units Survivors() {
    EndlessDeadsData::Units survivors;
    for (const Unit* unit : Player().units) {
        // Minions are not carried into the next night.
        if (unit->type == UnitType::MINION) continue;
        survivors.units.push_back(unit->prefabType);
        survivors.healthLoss.push_back(unit->maxHealth - unit->health);
    }
    return survivors;
}

// Adds up what the units still waiting in the queue cost. Win saves this with the gold, since only
// finished units are among the survivors and the payment would otherwise be lost.
int CostOfBuildQueue() {
    int cost = 0;
    for (const Team::UnitBuildQueue& entry : Player().buildQueue) cost += Unit::GetUnitData(entry.type)->cost;
    return cost;
}

}  // namespace

ENGINE_REGISTER(EndlessDeads);

void EndlessDeads::WaveUnit::Describe(Schema<WaveUnit>& schema) {
    schema.Named("unitType", &WaveUnit::unitType, UNIT_TEMPLATE)
        .Field("value", &WaveUnit::value)
        .AtLeast(1)
        .Field("levelBeforeCanBeSeen", &WaveUnit::levelBeforeCanBeSeen)
        .Field("maxNumber", &WaveUnit::maxNumber);
}

void EndlessDeads::Describe(Schema<EndlessDeads>& schema) {
    schema.Extends<Level>()
        .Field("nightTime", &EndlessDeads::nightTime)
        .Above(0)
        .Field("sunSetPositionY", &EndlessDeads::sunSetPositionY)
        .Field("sunPositionBeforeRising", &EndlessDeads::sunPositionBeforeRising)
        .Field("sunPositionEnd", &EndlessDeads::sunPositionEnd)
        .Field("sunriseCameraPosition", &EndlessDeads::sunriseCameraPosition)
        .Field("lightIntensityNormal", &EndlessDeads::lightIntensityNormal)
        .Field("lightIntensityPeak", &EndlessDeads::lightIntensityPeak)
        .Field("endlessLevelMusic", &EndlessDeads::endlessLevelMusic)
        .Field("scalingFactor", &EndlessDeads::scalingFactor)
        .Above(0)
        .Field("scalingPeriod", &EndlessDeads::scalingPeriod)
        .AtLeast(1)
        .Field("waveUnits", &EndlessDeads::waveUnits);
}

void EndlessDeads::Check(Problems& problems) const {
    Level::Check(problems);
    // LoadBackground picks the track by the night modulo the size of this list, so an empty one
    // would divide by zero.
    problems.Require(!endlessLevelMusic.empty(), "endlessLevelMusic is empty");
    problems.Require(!waveUnits.empty(), "waveUnits is empty, so a night would bring no undead and be won for nothing");
    problems.Require(friendlyTeam.startingUnits.empty(), "starting units would join the army anew in every night");
    // LoadBackground looks these two up in the background, and ShowSunrise and the star lookup
    // then use them without a null check.
    problems.Require(backgroundPrefab && backgroundPrefab->GetComponentInChildren<EndlessDeadsNightBackground>() &&
                         backgroundPrefab->GetComponentInChildren<SceneLight>(),
                     "the background needs an EndlessDeadsNightBackground and a SceneLight");
}

std::string EndlessDeads::NightName(int night, std::string_view language) {
    return fmt::format("{} {}", Translations::GetIn(language, "Night"_term), night);
}

std::string EndlessDeads::SurvivorsTitle(int night, std::string_view language) {
    return fmt::format("{} {} {}", Translations::GetIn(language, "Night"_term), night,
                       Translations::GetIn(language, "Survivors"_term));
}

// Sets up the night from the saved progress. The army comes before the scroll, which counts it and
// shows its gold.
void EndlessDeads::OnStart() {
    currentDay = EndlessDeadsData::_currentDay();
    Text& label = *Game::instance->endlessDeadsDay;
    label.GetObject().SetActive(true);
    // Days count from 0 and names from 1, so day 0 reads "Night 1".
    label.SetText(NightName(currentDay + 1, Translations::LanguageCode()));
    // Only chooses the step; Begin itself runs in the first OnFrame.
    ChangeState(&EndlessDeads::Begin);
    if (currentDay > 0) {
        RebuildSurvivors();
    } else {
        BuildFirstArmy();
    }
    if (Hud::instance) FillScroll();
    zombiesKilledBefore = EndlessDeadsData::_zombiesKilled();
    sun->SetLocalPosition(sunPositionBeforeRising);
}

// Restores what Win saved: the units with their wounds, the gold and the damage to the statue.
void EndlessDeads::RebuildSurvivors() const {
    const EndlessDeadsData::Units saved = EndlessDeadsData::_units();
    for (std::size_t i = 0; i < saved.units.size(); ++i) {
        // The statue is not built as a unit; its own wound is set at the end.
        if (saved.units[i] == UnitType::STATUE) continue;
        Unit& unit = Player().BuildUnit(saved.units[i], true);
        // If the list of losses is shorter than that of units, the remaining units keep the health
        // they were built with.
        if (i < saved.healthLoss.size()) Wound(unit, saved.healthLoss[i]);
    }
    // Set after the units are built, so the saved amount stands whatever building them does to the
    // gold.
    Player().gold = EndlessDeadsData::_gold();
    Wound(*Player().statue, EndlessDeadsData::_statueHealthLost());
}

void EndlessDeads::FillScroll() const {
    StartOfGameScroll& scroll = *Hud::instance->startOfGameScroll;
    scroll.title->SetText(SurvivorsTitle(currentDay + 1, Translations::LanguageCode()));
    // The row counts the army whenever it is enabled.
    scroll.endlessDeadSurvivorsDisplay->SetActive(false);
    scroll.endlessDeadSurvivorsDisplay->SetActive(true);
    scroll.endlessDeadGold->SetText(std::to_string(Player().gold));
    // No step refreshes the readouts while the scroll holds time still.
    Hud::instance->UpdateHud();
}

void EndlessDeads::OnFrame() {
    timeElapsed += Time::Delta();
    // The clocks advance before the step runs, so a step already sees this frame's time. A new
    // step begins at 0 and first runs in the next frame.
    timeInState += Time::Delta();
    (this->*state)();
    Level::OnFrame();
    if (platform::Host::isDev) AnswerDevelopmentKeys();
    UpdateLightning();
}

void EndlessDeads::AnswerDevelopmentKeys() {
    if (Input::KeyDown(Key::M)) Win();
    if (Input::KeyDown(Key::O)) BuildUnit(NeededKind<UnitType::ZOMBIE_RISER>());
    if (Input::KeyDown(Key::P)) SpawnUnit(UnitType::ZOMBIE_VOSS);
}

// All changes of step go through here, because each step measures its length with timeInState from
// 0.
void EndlessDeads::ChangeState(State next) {
    state = next;
    timeInState = 0;
}

// Runs for a single frame. The wall shift is relative, so running this step twice would move the
// wall twice.
void EndlessDeads::Begin() {
    DarkenSky();
    Object& wall = *Game::instance->enemyTeam->wall;
    wall.SetActive(false);
    wall.SetX(wall.Position().x - ENEMY_WALL_SHIFT);
    ChangeState(&EndlessDeads::SpawnWaves);
}

void EndlessDeads::SpawnWaves() {
    // Reset before scheduling, since Night compares this count with numUnitsToSpawn to tell
    // whether the whole wave has come.
    numUnitsSpawned = 0;
    SpawnWave(nightTime * WAVE_SHARE_OF_NIGHT + Random().Value() * WAVE_EXTRA_SECONDS, 0);
    ChangeState(&EndlessDeads::Night);
}

void EndlessDeads::Night() {
    ShowNight();
    // Both conditions matter: the field may also be empty between two groups, while undead are
    // still due.
    if (numUnitsSpawned == numUnitsToSpawn && Game::instance->enemyTeam->GetPopulation() == 0) {
        // Comes on top of the time OnFrame has added, so the night runs 11 times as fast: 110
        // remaining seconds pass in 10. ShowNight reads the same clock, so the moon and the sky
        // speed up too.
        timeInState += EMPTY_NIGHT_SPEED * Time::Delta();
    }
    if (timeInState > nightTime) ChangeState(&EndlessDeads::WaitForWin);
}

void EndlessDeads::WaitForWin() {
    // Leaves two seconds after the night in which the statue can still fall and the match be lost.
    if (timeInState <= WIN_WAIT_SECONDS) return;
    // Win may return without effect when the match is already decided; the sunrise follows either
    // way.
    Win();
    ChangeState(&EndlessDeads::Sunrise);
}

void EndlessDeads::Sunrise() {
    ShowSunrise();
    if (timeInState > SUNRISE_SECONDS) ChangeState(&EndlessDeads::End);
}

// Checks for defeat only; victory comes from WaitForWin once the night has passed.
void EndlessDeads::UpdateWinCondition() {
    if (Player().statue->IsDead()) Game::instance->Lose();
}

void EndlessDeads::Win() {
    const Statue& statue = *Player().statue;
    // A statue that fell in this very frame has not yet ended the match.
    if (Game::instance->hasEnded || statue.IsDead()) return;
    // The army is recorded before Game::Win ends the match, so nothing that follows the ending can
    // change what is saved.
    const EndlessDeadsData::Units survivors = Survivors();
    // Must be tested before SetCurrentDay below, which moves the saved day on.
    if (EndlessDeadsData::_currentDay() == BRENNIC_LIVES_DAY &&
        std::ranges::count(survivors.units, UnitType::VORIDADA_BRENNIC) > 0) {
        AchievementsData::Unlock(AchievementsData::AchievementType::ENDLESS_DEAD_BRENNIC_LIVES);
    }
    EndlessDeadsData::SetUnits(survivors);
    // With 120 gold and queued units costing 150, the next night starts with 270.
    EndlessDeadsData::SetGold(Player().gold + CostOfBuildQueue());
    EndlessDeadsData::SetStatueHealthLost(statue.maxHealth - statue.health);
    // Goes up by one for each night won; the currentDay field keeps its value, so this level still
    // refers to the night just played.
    EndlessDeadsData::SetCurrentDay(EndlessDeadsData::_currentDay() + 1);
    Game::instance->Win();
}

}  // namespace game
