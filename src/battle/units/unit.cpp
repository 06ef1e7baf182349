/*
 * Declares which of a unit's fields content may set and within what limits, and answers questions
 * about a unit's side, steering, skin and price. Copies and templates both come from AssetCache.
 * The queries change nothing and can be asked of a template: a missing team, user interface or
 * current skin has its own answer in each. The price depends on the skin query, which falls back
 * to the player's equipped skin while the unit has none of its own.
 */
#include "battle/units/unit.h"

#include <algorithm>

#include "battle/asset_cache.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "engine/render/renderer.h"
#include "match/user_interface.h"
#include "progress/campaign_data.h"
#include "progress/shop/skin_data.h"
#include "progress/tournament/tournament_data.h"

namespace game {
namespace {

// Measured from the last damage; at exactly two seconds the unit no longer counts as being
// damaged.
constexpr float BEING_DAMAGED_SECONDS = 2;
constexpr float GIANT_AVATAR_COST_FACTOR = 0.75f;

}  // namespace

ENGINE_REGISTER(Unit);

using enum UnitType;

// clang-format off
const std::vector<UnitType> Unit::formationOrder{
    ZUDIREDUVE_GENERAL, GIANT, MINION, VORIDADA_BRENNIC, VORIDADA, ZUDIREDUVE, ZUDIREDUVE_ENDLESS_DEADS, ARCHER,
    RAZEREVA, RIDUD, MINER, STATUE, GIANT_BOSS, GIANT_LEADER, VORIDADA_GOLD, ZOMBIE, ZOMBIE_RISER, ZOMBIE_TANK,
    ZOMBIE_THROWER, ZOMBIE_RUNNER, ZOMBIE_RISER_CRAWLER, ZOMBIE_VOSS, ZOMBIE_LEADER, ZOMBIE_TANK_LEADER};
// clang-format on
const std::vector<UnitType> Unit::buyOrder{GIANT, RAZEREVA, VORIDADA, ZUDIREDUVE, ARCHER, MINER};

// A limit such as AtLeast or Between applies to the field named just before it, so a new field
// must not be put between a field and its limit. State that belongs to one life, such as the team,
// timers and status effects, is not listed here.
void Unit::Describe(Schema<Unit>& schema) {
    schema.Field("type", &Unit::type)
        .Field("prefabType", &Unit::prefabType)
        .Field("formationGroup", &Unit::formationGroup)
        .Field("cost", &Unit::cost)
        .AtLeast(0)
        .Field("buildTime", &Unit::buildTime)
        .AtLeast(0)
        .Field("population", &Unit::population)
        .AtLeast(0)
        .Field("isZombie", &Unit::isZombie)
        .Field("health", &Unit::health)
        .Field("maxHealth", &Unit::maxHealth)
        .Above(0)
        .Field("healthBarShowTimeAfterChange", &Unit::healthBarShowTimeAfterChange)
        .AtLeast(0)
        .Field("healthBarHeadOffset", &Unit::healthBarHeadOffset)
        .Field("healthPercentageToSkirmishUntil", &Unit::healthPercentageToSkirmishUntil)
        .Between(0, 1)
        .Field("garrisonHealRatePerSecond", &Unit::garrisonHealRatePerSecond)
        .AtLeast(0)
        .Field("garrisonTimePeriod", &Unit::garrisonTimePeriod)
        .AtLeast(0)
        .Field("poisonTimePeriod", &Unit::poisonTimePeriod)
        .AtLeast(0)
        .Field("attackDamage", &Unit::attackDamage)
        .AtLeast(0)
        .Field("attackRange", &Unit::attackRange)
        .AtLeast(0)
        .Field("attackRangeSecondLine", &Unit::attackRangeSecondLine)
        .AtLeast(0)
        .Field("attackRangeMultiplier", &Unit::attackRangeMultiplier)
        .Above(0)
        .Field("attackPushPower", &Unit::attackPushPower)
        .AtLeast(0)
        .Field("headShotBonusDamage", &Unit::headShotBonusDamage)
        .AtLeast(0)
        .Field("userControlledDamageMultiplier", &Unit::userControlledDamageMultiplier)
        .Above(0)
        .Field("runPower", &Unit::runPower)
        .Above(0)
        .Field("runModifier", &Unit::runModifier)
        .Above(0)
        .Field("stoppingDrag", &Unit::stoppingDrag)
        .AtLeast(0)
        .Field("runningDrag", &Unit::runningDrag)
        .Field("blockingDrag", &Unit::blockingDrag)
        .AtLeast(0)
        .Field("staticDrag", &Unit::staticDrag)
        .AtLeast(0)
        .Field("runAnimations", &Unit::runAnimations)
        .Field("runWhileBlockingAnimations", &Unit::runWhileBlockingAnimations)
        .Field("standAnimations", &Unit::standAnimations)
        .Field("standWhileBlockingAnimations", &Unit::standWhileBlockingAnimations)
        .Field("attackAnimations", &Unit::attackAnimations)
        .Field("attackAnimationsSecondLine", &Unit::attackAnimationsSecondLine)
        .Field("attackWhileBlockingAnimations", &Unit::attackWhileBlockingAnimations)
        .Field("deathAnimations", &Unit::deathAnimations)
        .Field("blockAnimations", &Unit::blockAnimations)
        .Field("idleAnimations", &Unit::idleAnimations)
        .Field("fallAnimations", &Unit::fallAnimations)
        .Field("headShotDeathAnimations", &Unit::headShotDeathAnimations)
        .Field("headShotSpearDeathAnimations", &Unit::headShotSpearDeathAnimations)
        .Field("headShotFrontDeathAnimation", &Unit::headShotFrontDeathAnimation)
        .Field("headShotSpearFrontDeathAnimation", &Unit::headShotSpearFrontDeathAnimation)
        .Field("neutralAnimationAfterBlocking", &Unit::neutralAnimationAfterBlocking)
        .Field("unitSelectedAnimation", &Unit::unitSelectedAnimation)
        .Field("idleAnimationChance", &Unit::idleAnimationChance)
        .Between(0, 1)
        .Field("idleAnimationGapTime", &Unit::idleAnimationGapTime)
        .AtLeast(0)
        .Field("spawnSound", &Unit::spawnSound)
        .Field("deathSound", &Unit::deathSound)
        .Field("headShotDeathSound", &Unit::headShotDeathSound)
        .Field("painSound", &Unit::painSound)
        .Field("impactSound", &Unit::impactSound)
        .Field("strikeSound", &Unit::strikeSound)
        .Field("blockSound", &Unit::blockSound)
        .Field("skin", &Unit::skin)
        .Field("enemySkin", &Unit::enemySkin)
        .Field("slot_helm", &Unit::slot_helm)
        .Field("slot_weapon", &Unit::slot_weapon)
        .Field("slot_arrow1", &Unit::slot_arrow1)
        .Field("slot_bag", &Unit::slot_bag)
        .Field("slot_quiver", &Unit::slot_quiver);
}

Unit& Unit::CreateUnit(Type type) {
    return AssetCache::GetUnit(type);
}

Unit* Unit::GetUnitData(Type type) {
    return AssetCache::GetUnitData(type);
}

// A linear search for the first match. In buyOrder, GIANT gives 0 and MINER gives 5, while
// BARRICADE gives -1. That -1 compares as less than every listed place, and must not be used as an
// index.
int Unit::IndexIn(const std::vector<Type>& order, Type type) {
    const auto found = std::ranges::find(order, type);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// The flag records only the order, so a unit that is still walking home is not garrisoned yet. The
// team must be tested before the wall, because a barricade may have none.
bool Unit::IsGarrisoned() const {
    return isGarrisoned && team && !IsSteeredByPlayer() && team->IsBehindWall(X());
}

bool Unit::IsBeingDamaged() const {
    return Time::Now() - lastDamagedTime < BEING_DAMAGED_SECONDS;
}

// Not the opposite of IsOnComputerSide: a unit without a team is on neither side, so both return
// false.
bool Unit::IsOnPlayerSide() const {
    return team && team->IsPlayerSide();
}

bool Unit::IsOnComputerSide() const {
    return team && !team->IsPlayerSide();
}

// Compares identity, not kind, so a template never passes for the copy that the player steers.
// Without a user interface nobody is steered.
bool Unit::IsSteeredByPlayer() const {
    const UserInterface* input = UserInterface::instance;
    return input && input->UnitSelected() == this;
}

bool Unit::IsSteeredByItsSide() const {
    return team && team->UnitSelected() == this;
}

// The fallback looks up by prefabType, the kind under which the template is pooled, and not by
// type.
const Brindak::Skin& Unit::GetCurrentSkin() const {
    return currentSkin ? *currentSkin : SkinData::GetCurrentSkin(prefabType);
}

int Unit::GetCost(bool isOwnedByUser) const {
    if (!isOwnedByUser) return cost;
    float price = static_cast<float>(cost);
    if (GetCurrentSkin().hasBuildCostDecrease) price *= LEAF_BUILD_COST_DESCREASE;
    // The avatar discount needs all three: this kind, tournament mode and the giant avatar.
    if (type == GIANT && CampaignData::IsInTournamentMode() &&
        TournamentData::GetAvatarType() == TournamentData::AvatarType::GIANT) {
        price *= GIANT_AVATAR_COST_FACTOR;
    }
    return RoundToInt(price);
}

// Needs the skeleton renderer, which is found at the first initialisation, so it must not be
// called on a template. Structure overrides it because it draws with a sprite.
Box Unit::RendererBounds() const {
    return skeletonRenderer->Bounds();
}

}  // namespace game
