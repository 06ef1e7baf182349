/*
 * Runs the miner's round of digging, carrying and paying in. MineGold picks the target and keeps
 * the swing going, Mine moves gold from the nearest mine in reach into the bag, and OnStep pays
 * the bag into the team's gold near the wall. The bag's content links these steps, while its
 * capacity and the swing's speed are worked out on demand, so a gold rush counts only while it is
 * active. Upgrades or level overrides are applied once per initialisation, on restored template
 * values.
 */
#include "roster/units/miner.h"

#include "battle/asset_cache.h"
#include "battle/powers/boosts.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/mine.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/skeleton/animation_state.h"
#include "engine/ui/image.h"
#include "match/game.h"
#include "progress/achievements_data.h"
#include "roster/units/kind_rules.h"
#include "roster/units/miner_ai.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

namespace {

constexpr const char *BAG_UPGRADE = "miner_bag", *PICKAXE_UPGRADE = "miner_pickaxe";
constexpr UpgradeSlot SLOTS[]{{Unit::SLOT_WEAPON, PICKAXE_UPGRADE}, {Unit::SLOT_BAG, BAG_UPGRADE}};
constexpr Wardrobe WARDROBE{Brindak::Skin::SkinableUnit::MINER, SLOTS};
/// Shares of a swing: from the first on the next one is queued, and at the second it is over.
constexpr float NEXT_SWING_SHARE = 0.85f, SWING_SHARE = 0.9f;
constexpr float PICK_REACH = 1.5f, DROP_OFF_RANGE = 1;
constexpr float STEERED_DRAG_FACTOR = 0.75f, AVATAR_BONUS_SHARE = 0.1f;

const MinerGoldRush* GoldRushOf(const Unit& unit) {
    return ActivePower<MinerGoldRush>(unit, ShopData::Item::MINER_GOLD_RUSH);
}

void PlayWorkSound(const Unit& miner, std::string_view sound, float volume) {
    SoundManager::PlayRandomSound(
        sound, miner.Position(),
        {.volume = volume, .onlyIfOnScreen = true, .priority = 200, .group = SoundGroup::DUCK3});
}

void SpawnInFrontOf(const Unit& miner, const std::string& effect, Vec2 offset) {
    Game::SpawnEffect(effect, 0, {Vec2(miner.Position()) + offset, miner.Y() - 1}, "Stage");
}

}  // namespace

ENGINE_REGISTER(Miner);

void Miner::Describe(Schema<Miner>& schema) {
    schema.Extends<Unit>()
        .Field("amountMinedPerHit", &Miner::amountMinedPerHit)
        .AtLeast(1)
        .Field("bagSize", &Miner::bagSize)
        .AtLeast(1)
        .Field("userControlledMiningMultiplier", &Miner::userControlledMiningMultiplier)
        .Above(0)
        .Field("minerBagUpgradePercentagePerLevel", &Miner::minerBagUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("minerMiningRateUpgradePercentagePerLevel", &Miner::minerMiningRateUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("hustleParticleEffect", &Miner::hustleParticleEffect)
        .Field("miningRate", &Miner::miningRate)
        .Above(0)
        .Field("mineAnimations", &Miner::mineAnimations)
        .Field("goldCollectedBar", &Miner::goldCollectedBar)
        .Field("goldBar", &Miner::goldBar);
}

void Miner::CheckAttacks(Problems& problems) const {
    Unit::CheckAttacks(problems);
    problems.Require(mineAnimations.size() == 1, "a miner has exactly one mining animation");
    CheckAnimations(problems, "mineAnimations", mineAnimations);
    // The event has to come before 0.85 of the swing, the point from which MineGold may queue the
    // next one.
    CheckEvent(problems, mineAnimations, "Mine", 0, NEXT_SWING_SHARE);  // plain string: an event of the skeleton
    problems.Require(hustleParticleEffect && goldCollectedBar && goldBar, "a miner needs its effect and its gold bar");
}

// The template's values must be back in place before upgrades or overrides multiply them, or a
// reused miner would grow richer each time. The bag starts empty.
void Miner::Init(Team* newTeam) {
    KeepOriginal(*this, bagSize, originalBagSize);
    KeepOriginal(*this, miningRate, originalMiningRate);
    Unit::Init(newTeam);
    ai = std::make_shared<MinerAi>(*this);
    if (IsOnPlayerSide()) {
        ApplyUpgrades();
    } else {
        ApplyLevelOverrides();
    }
    goldCollectedBar->SetActive(false);
    goldInBag = 0;
}

void Miner::ApplyUpgrades() {
    // The sum is cut to a whole number: a bag of 25 at 0.1 per level holds 27 at level 1.
    bagSize = static_cast<int>(bagSize + UpgradeGain(bagSize, minerBagUpgradePercentagePerLevel, BAG_UPGRADE));
    miningRate += UpgradeGain(miningRate, minerMiningRateUpgradePercentagePerLevel, PICKAXE_UPGRADE);
}

// Several entries for miners multiply one after another. Both results lose their fraction, so a
// rate of 3 times 1.5 becomes 4.
void Miner::ApplyLevelOverrides() {
    for (const Level::UnitOverrides& overrides : team->teamVariables.customUnits) {
        if (overrides.unit != Type::MINER) continue;
        bagSize = static_cast<int>(overrides.minerBagSizeMultiplier * bagSize);
        miningRate = std::trunc(miningRate * overrides.minerMiningRateMultiplier);
    }
}

int Miner::EffectiveBagSize() const {
    const MinerGoldRush* rush = GoldRushOf(*this);
    return rush ? static_cast<int>(bagSize * (1 + rush->miningBagCapacityIncrease)) : bagSize;
}

// The rush adds its share of the rate first and steering multiplies the sum: a rate of 2 with an
// increase of 0.5 and a multiplier of 1.5 gives 4.5.
float Miner::SwingSpeed() const {
    const MinerGoldRush* rush = GoldRushOf(*this);
    const float rate = miningRate + (rush ? miningRate * rush->miningSpeedIncrease : 0);
    return rate * (IsSteeredByItsSide() ? userControlledMiningMultiplier : 1);
}

bool Miner::IsMining() const {
    return IsPlaying(mineAnimations) && IsBefore(SWING_SHARE);
}

// Within the class the bare name Mine means the method, so the type needs its namespace.
bool Miner::CanMine(const game::Mine* mine) const {
    return mine && DistanceBetween(*this, *mine) < PICK_REACH;
}

// The target is remembered even when the bag is full and no swing follows. A miner steered by the
// player is not turned, so that its facing stays with the player.
void Miner::MineGold(game::Mine* mine) {
    if (!mine) return;
    targetMine = mine;
    if (!IsSteeredByPlayer()) FaceDirection(static_cast<int>(Sign(mine->Position().x - X())));
    if (IsBagFull()) return;

    const std::string& swing = Random().Pick(mineAnimations);
    const float speed = SwingSpeed();
    // A change of speed must not restart the swing.
    if (IsPlaying(swing)) Track()->timeScale = speed;
    // True between 0.85 and 0.9 of a swing. It is read before PlayAnimation, which can change what
    // the track is playing.
    const bool isSwingEnding = IsMining() && !IsBefore(NEXT_SWING_SHARE);
    PlayAnimation(swing, false, speed);
    if (isSwingEnding) PlayAnimation(swing, false, speed, BODY_TRACK, true);
}

// Looks for the nearest mine again, since the miner may have moved since MineGold chose one. The
// avatar's bonus goes straight to the team and leaves the bag as it was: 200 in a full bag earn
// 20.
void Miner::Mine() {
    if (!targetMine) return;
    game::Mine& mine = NearestMine();
    if (CanMine(&mine)) Strike(mine);

    if (IsBagFull() && HasAvatarPerk(*this, TournamentData::AvatarType::MINER)) {
        const int bonus = RoundToInt(AVATAR_BONUS_SHARE * goldInBag);
        team->gold += bonus;
        ShowIncome(bonus);
    }
}

// Needs a target mine to start from, which Mine checks. On equal distances the target is kept.
Mine& Miner::NearestMine() const {
    game::Mine* nearest = targetMine;
    for (game::Mine* mine : Game::instance->mines) {
        if (mine && DistanceBetween(*this, *mine) < DistanceBetween(*this, *nearest)) nearest = mine;
    }
    return *nearest;
}

void Miner::Strike(game::Mine& mine) {
    PlayWorkSound(*this, "PickAxe"_sound, 0.3f);
    SpawnInFrontOf(*this, "Mine Spark"_effect, {0.8f * Sign(mine.Position().x - X()), 0});
    // The bag is over-full when a gold rush has just ended.
    const int take = Clamp(EffectiveBagSize() - goldInBag, 0, amountMinedPerHit);
    if (IsSteeredByPlayer()) BrindakAnalytics::ReportEvent(GameEvent::GOLD_MINED, take);
    // The bag grows by what the mine hands over, which need not be the amount asked for.
    goldInBag += mine.ExtractGold(take);
}

// Paying in depends on position alone: any gold in the bag is handed over within 1 of the wall,
// whoever steers the miner.
void Miner::OnStep() {
    if (!team) return;
    Unit::OnStep();
    // Poison or fire may just have killed it.
    if (IsDead()) return;

    ShowCarriedEffect(*hustleParticleEffect, GoldRushOf(*this), *this);
    const bool isSteered = IsSteeredByItsSide();
    ShowCarriedEffect(*goldCollectedBar, isSteered, *this);
    // The cast avoids whole-number division, which would show 50 of 100 as empty. The clamp covers
    // a bag left over-full by a finished rush.
    if (isSteered) goldBar->fillAmount = Clamp01(static_cast<float>(goldInBag) / EffectiveBagSize());
    if (goldInBag > 0 && std::abs(X() - team->WallX()) < DROP_OFF_RANGE) DropOffGold();
}

void Miner::DropOffGold() {
    SpawnInFrontOf(*this, "Gold Drop Off"_effect, {0, 0.5f});
    team->gold += goldInBag;
    PlayWorkSound(*this, "CashGold"_sound, 0.4f);
    if (IsOnPlayerSide()) ShowIncome(goldInBag);
    // Emptied only after the sum has been paid and shown; until then the amount is still needed,
    // and afterwards the next step finds nothing to pay in twice.
    goldInBag = 0;
    if (IsSteeredByPlayer()) AchievementsData::Unlock(AchievementsData::AchievementType::DROP_OFF_GOLD);
}

void Miner::ShowIncome(int amount) const {
    AssetCache::ShowTextEffect("GoldIncome"_effect, FloatingTextPosition(), "+" + std::to_string(amount));
}

// A resting drag overrides the rest, and a blocking drag comes before the running one. Steering
// takes a quarter off running drag only, so 8 becomes 6.
void Miner::UpdateDrag() {
    const float steeringFactor = IsSteeredByItsSide() ? STEERED_DRAG_FACTOR : 1;
    const float movingDrag = HasBlockingDrag() ? blockingDrag : runningDrag * steeringFactor;
    rigidbody2d->SetDrag(RestingDrag().value_or(movingDrag));
}

// OnStep returns early for a dead miner and would no longer hide the bar and the effect, so both
// are switched off here.
void Miner::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    goldCollectedBar->SetActive(false);
    hustleParticleEffect->SetActive(false);
}

bool Miner::CanRun() const {
    if (IsStunned() || IsDead() || IsAttacking()) return false;
    // A swing holds the miner in place until 0.9 of it has passed. A call back to the garrison
    // breaks it off, except for a miner that the player steers.
    return !IsMining() || (team->stance == Team::Stance::GARRISON && !IsSteeredByPlayer());
}

void Miner::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    WARDROBE.Dress(*this, skeleton);
}

void Miner::SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) {
    WARDROBE.DressPreview(*this, skeleton, previewed, level);
}

}  // namespace game
