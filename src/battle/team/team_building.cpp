// Buying units, the build queue, and spawning.

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "common/random_point.h"
#include "engine/animation/animator.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "progress/achievements_data.h"
#include "progress/shop/skin.h"
#include "progress/tournament/tournament_data.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using Achievement = AchievementsData::AchievementType;
using Avatar = TournamentData::AvatarType;

constexpr float INSTANT_BUILD_SPEED = 5;
constexpr float SKIN_BUILD_TIME_FACTOR = 0.5f, GIANT_AVATAR_BUILD_TIME_FACTOR = 0.5f;
constexpr float SWORD_AVATAR_BUILD_TIME_FACTOR = 0.8f;
constexpr float SPAWN_RADIUS = 2, SPAWN_SETBACK = 0.5f, FIRST_WALK = 3;

struct ArmyAchievement {
    UnitType type;
    int count;
    Achievement achievement;
};
constexpr std::array ARMY_ACHIEVEMENTS{ArmyAchievement{UnitType::ARCHER, 12, Achievement::ARCHER_CLAN},
                                       ArmyAchievement{UnitType::VORIDADA, 8, Achievement::PHALANX},
                                       ArmyAchievement{UnitType::MINER, 8, Achievement::EIGHT_MINERS}};

// The sound plays even where there is no readout to animate.
void ComplainOfShortage(Animator* readout) {
    if (readout) readout->SetTrigger("NotEnough");
    SoundManager::PlayAtCamera("Error"_sound, {.volume = 0.25f, .group = SoundGroup::UI});
}

float PlayersBuildTime(const Unit& data) {
    float seconds = static_cast<float>(data.buildTime);
    if (data.GetCurrentSkin().hasIncreasedBuildSpeed) seconds *= SKIN_BUILD_TIME_FACTOR;
    if (!CampaignData::IsInTournamentMode()) return seconds;
    const Avatar avatar = TournamentData::GetAvatarType();
    if (data.type == UnitType::GIANT && avatar == Avatar::GIANT) seconds *= GIANT_AVATAR_BUILD_TIME_FACTOR;
    if (data.type == UnitType::ZUDIREDUVE && avatar == Avatar::ZUDIREDUVE) seconds *= SWORD_AVATAR_BUILD_TIME_FACTOR;
    return seconds;
}

// NONE tells UpdateBuildEventForGoogle to send just the general event.
GameEvent BuildEventOf(UnitType type) {
    switch (type) {
        case UnitType::MINION: return GameEvent::BUILT_MINION;
        case UnitType::ZUDIREDUVE: return GameEvent::BUILT_ZUDIREDUVE;
        case UnitType::ARCHER: return GameEvent::BUILT_ARCHER;
        case UnitType::VORIDADA: return GameEvent::BUILT_VORIDADA;
        case UnitType::RAZEREVA: return GameEvent::BUILT_RAZEREVA;
        case UnitType::GIANT: return GameEvent::BUILT_GIANT;
        case UnitType::MINER: return GameEvent::BUILT_MINER;
        default: return GameEvent::NONE;
    }
}

}  // namespace

void Team::QueueUnit(UnitType type) {
    const Unit* data = Unit::GetUnitData(type);
    if (!data) return;
    // The difficulty changes the price for the computer's side alone.
    const float multiplier = IsPlayerSide() ? 1 : Game::instance->difficultyModifers.unitCost;
    const float price = multiplier * data->GetCost(IsPlayerSide());
    if (price <= gold && HasRoomFor(*data)) {
        // The check uses the exact price and the payment its floor: at 112.5 the side needs 113
        // whole gold and pays 112.
        gold -= static_cast<int>(std::floor(price));
        return Enqueue(*data, true);
    }
    if (!IsPlayerSide()) return;
    // One of the two conditions above has failed. If the gold suffices, it was the room, so the
    // population readout complains; otherwise gold is short and a video may make up for it.
    if (price <= gold) return ComplainOfShortage(Hud::instance->populationAnimator);
    OfferVideoFor(*data);
    ComplainOfShortage(Hud::instance->goldAnimator);
}

bool Team::HasRoomFor(const Unit& data) const {
    return population + data.population <= Game::POPULATION_LIMIT;
}

void Team::OfferVideoFor(const Unit& data) {
    if (data.type == UnitType::GIANT || data.type == UnitType::RAZEREVA) return;
    // Room is tested before the video because Enqueue adds the unit without testing it.
    if (!HasRoomFor(data)) return Log::Debug("人口数量大于允许创建的数量");
    // The battle stands still during the video, so both outcomes have to resume time.
    Time::SetScale(0);
    // The outcome may arrive after the battle has gone, hence the checks of the side and the game
    // before either is used.
    ADHelper::ShowVideo(
        [side = Ref(this), bought = Ref(&data)] {
            if (!side) return;
            Game::instance->ResumeTime();
            Log::Debug("观看视频成功");
            side->Enqueue(*bought, false);
        },
        [] {
            Log::Debug("视频失败");
            if (Game::instance) Game::instance->ResumeTime();
        });
}

void Team::Enqueue(const Unit& data, bool wasPaidFor) {
    // A unit takes its room as soon as it is queued, so several purchases in a row cannot together
    // exceed the limit.
    population += data.population;
    if (IsPlayerSide() && population == Game::POPULATION_LIMIT) AchievementsData::Unlock(Achievement::MAX_POPULATION);
    const float seconds = IsPlayerSide() ? PlayersBuildTime(data) : static_cast<float>(data.buildTime);
    // The same time is stored twice: the first copy counts down and the second keeps the total.
    buildQueue.push_back({data.prefabType, seconds, seconds, wasPaidFor});
    ++numberOfUnitsInBuildQueues[data.prefabType];
}

void Team::DeQueueUnit(UnitType type) {
    // The search runs from the back, so the units that have waited longest keep their places.
    const auto last = std::find_if(buildQueue.rbegin(), buildQueue.rend(),
                                   [type](const UnitBuildQueue& entry) { return entry.type == type; });
    if (last == buildQueue.rend()) return;
    const Unit& data = *Unit::GetUnitData(type);
    // The entry is read here because the erase below invalidates the iterator.
    if (last->wasPaidFor) gold += data.GetCost(IsPlayerSide());
    population -= data.population;
    // A reverse iterator's base() lies one past its element, so one more step back is needed. In a
    // queue of three whose last entry matches, last.base() is the end and next(last).base() is
    // index 2, the entry itself.
    buildQueue.erase(std::next(last).base());
    --numberOfUnitsInBuildQueues[type];
}

void Team::UpdateBuildQueues() {
    if (buildQueue.empty()) return;
    const Level& level = *Level::instance;
    UnitBuildQueue& head = buildQueue.front();
    // Just the front entry makes progress. With instant building, 10 seconds pass in 2.
    head.timeRemaining -= Time::Delta() * (level.hasInstantBuild ? INSTANT_BUILD_SPEED : 1);
    if (head.timeRemaining >= 0 && !level.isDebugLevel) return;
    // The kind is copied out because head refers into the vector and dangles after the erase.
    const UnitType type = head.type;
    --numberOfUnitsInBuildQueues[type];
    buildQueue.erase(buildQueue.begin());
    // Its population was counted when it was bought.
    Unit& unit = BuildUnit(type, false);
    // BuildUnit has just set this to 0. Without the correction, RemoveUnit would not free the room
    // taken in Enqueue.
    unit.countedPopulation = unit.population;
}

Unit& Team::BuildUnit(UnitType type, bool includePopulation) {
    if (IsPlayerSide()) UpdateBuildEventForGoogle(type);
    Unit& unit = Unit::CreateUnit(type);
    Object& object = unit.GetObject();
    const Vec3 spawnPoint = SpawnPoint();
    object.SetPosition(spawnPoint);
    unit.ApplySkeletonSkin(*this);
    unit.Init(this);
    unit.ai->SetWaypoint({spawnPoint.x + FIRST_WALK * direction, spawnPoint.y});
    // Both sides draw from the game's one counter, so their units do not share ids.
    unit.id = Game::instance->unitId++;
    object.name = fmt::format("{}({})", AssetCache::GetUnitPrefab(type)->name, unit.id);

    const auto byKind = [](const Unit* listed) { return listed->type; };
    // The upper bound puts the newcomer behind the others of its kind and keeps the list sorted,
    // which this search itself depends on.
    units.emplace(std::ranges::upper_bound(units, unit.type, {}, byKind), &unit);
    // The unit must be in its group before the update that follows, or it would get no place.
    formations.at(unit.formationGroup).Add(unit);
    UpdateFormation();
    unit.countedPopulation = includePopulation ? unit.population : 0;
    population += unit.countedPopulation;
    // This ignores includePopulation, and RemoveUnit subtracts it in the same way.
    if (unit.type != UnitType::MINER) militaryPopulation += unit.population;

    // These neutral values come first so that a level's overrides can replace them.
    unit.SetMultipliers(1, 1);
    if (IsPlayerSide()) {
        UnlockArmyAchievements(type);
    } else {
        ApplyOverrides(unit);
    }
    return unit;
}

// The centre lies half a unit behind the castle: for castles at -40 and 40 that is -40.5 and 40.5.
// The scatter reaches up to 2 units around it in x and y.
Vec3 Team::SpawnPoint() const {
    const Vec2 scatter = PointInUnitCircle(Random()) * SPAWN_RADIUS;
    return {CastleX() + scatter.x - SPAWN_SETBACK * direction, Game::DepthY(0.5f) + scatter.y, 0};
}

void Team::ApplyOverrides(Unit& unit) const {
    // The loop does not stop at a match, so several entries for one kind are applied in the
    // level's order.
    for (const Level::UnitOverrides& overrides : teamVariables.customUnits) {
        if (overrides.unit != unit.prefabType) continue;
        unit.SetCustomSlots(overrides);
        unit.SetMultipliers(overrides.healthMultiplier, overrides.damageMultiplier);
    }
}

void Team::UnlockArmyAchievements(UnitType built) const {
    for (const auto& [type, count, achievement] : ARMY_ACHIEVEMENTS) {
        // The new unit is already in the list and counts. The test is for equality, so the ninth
        // living miner unlocks nothing, while a return from seven to eight asks for the unlock
        // again.
        if (built == type && NumberOfUnitsOfType(type) == count) AchievementsData::Unlock(achievement);
    }
}

void Team::UpdateBuildEventForGoogle(UnitType type) {
    BrindakAnalytics::ReportEvent(GameEvent::BUILT);
    // The general event goes out for each unit, a second one for the kinds that BuildEventOf
    // knows.
    if (const GameEvent ofKind = BuildEventOf(type); ofKind != GameEvent::NONE) BrindakAnalytics::ReportEvent(ofKind);
}

}  // namespace game
