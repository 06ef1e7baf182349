/*
 * Runs a mage with two timed casts, a stunning blast and a summoning, together with its behaviour
 * and the minion it calls up. A cast only starts an animation and its cooldown; the effect comes
 * later, when Hit looks at which of the two animations is playing. Summoned minions are kept in a
 * list that is pruned each frame, and its length against maxMinions decides whether another
 * summoning may start. The behaviour leaves the blast to the general unit logic and tries a
 * summoning after it on every update.
 */
#include "roster/units/razereva.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/units/barricade.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "match/game.h"
#include "roster/projectiles/hit_effects.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr const char *SUMMON_UPGRADE = "razereva_summon", *STUN_UPGRADE = "razereva_stun";
constexpr UpgradeSlot SLOTS[]{{Unit::SLOT_HELMET, SUMMON_UPGRADE}, {Unit::SLOT_WEAPON, STUN_UPGRADE}};
constexpr Wardrobe WARDROBE{Brindak::Skin::SkinableUnit::RAZEREVA, SLOTS};
constexpr float ATTACK_SHARE = 0.8f, CAST_SHARE = 0.9f;
constexpr std::size_t MOST_UNITS_STUNNED = 3;
constexpr float BLAST_DISTANCE = 4;

void PlaySummoningSound(const Unit& mage, std::string_view sound, float volume) {
    SoundManager::PlayRandomSound(
        sound, mage.Position(),
        {.volume = volume, .onlyIfOnScreen = true, .priority = 200, .group = SoundGroup::DUCK2});
}

// A victim with a body is pushed away from the mage: with the mage at 5 and the victim at 3 the
// result is -1. One without a body gets its own team's direction, or the mage's team's if it has
// no team.
float BlastDirection(const Unit& mage, const Unit& victim) {
    if (victim.rigidbody2d) return Sign(victim.X() - mage.X());
    return victim.team ? victim.team->direction : mage.team->direction;
}

}  // namespace

ENGINE_REGISTER(Razereva);
ENGINE_REGISTER(Minion);

void Razereva::Describe(Schema<Razereva>& schema) {
    schema.Extends<Unit>()
        .Field("stunAnimation", &Razereva::stunAnimation)
        .Field("summonAnimation", &Razereva::summonAnimation)
        .Field("stunDuration", &Razereva::stunDuration)
        .AtLeast(0)
        .Field("stunDamage", &Razereva::stunDamage)
        .AtLeast(0)
        .Field("stunUpgradePercentagePerLevel", &Razereva::stunUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("extraMinionPerUpgradeLevel", &Razereva::extraMinionPerUpgradeLevel)
        .AtLeast(0)
        .Field("userControlledDragMultiplier", &Razereva::userControlledDragMultiplier)
        .Above(0)
        .Field("userControlledCooldownMultiplier", &Razereva::userControlledCooldownMultiplier)
        .Above(0);
}

void Razereva::CheckAttacks(Problems& problems) const {
    CheckAnimations(problems, "the casts", {stunAnimation, summonAnimation});
    // The Hit event has to fall inside the share of the animation during which IsAttacking holds
    // the mage to its cast; a cast without the event would play and do nothing.
    CheckEvent(problems, {stunAnimation, summonAnimation}, "Hit", 0, CAST_SHARE);
}

void Razereva::Init(Team* newTeam) {
    // Init runs again when a copy is reused, so the original values are dealt with before anything
    // changes them. Otherwise the doubling below would pile up from life to life: 100, 200, 400.
    KeepOriginal(*this, maxHealth, originalMaxHealth);
    KeepOriginal(*this, stunDuration, originalStunDuration);
    Unit::Init(newTeam);
    // This follows Unit::Init and sets both values, so the mage starts with its doubled health
    // full.
    if (HasAvatarPerk(*this, TournamentData::AvatarType::RAZEREVA)) health = maxHealth *= 2;
    ai = std::make_shared<RazerevaAi>(*this);
    maxMinions = MinionLimit();
    // Those of this copy's last life may still be fighting, even for the other side.
    minions.clear();
}

int Razereva::MinionLimit() const {
    if (IsOnPlayerSide()) {
        // With the default of 1 per level, upgrade level 2 allows 2 + 1 * 2 = 4 minions. The
        // computer's mages ignore the upgrade and get 3 on NORMAL, otherwise 4.
        return MIN_SPAWNED_MINIONS + extraMinionPerUpgradeLevel * CampaignData::GetUpgradeLevel(SUMMON_UPGRADE);
    }
    return CampaignData::difficulty == CampaignData::NORMAL ? MAX_SPAWNED_MINIONS - 1 : MAX_SPAWNED_MINIONS;
}

void Razereva::OnFrame() {
    Unit::OnFrame();
    UpdateMinions();
}

void Razereva::UpdateMinions() {
    // The dead are gathered in a second list first, because erasing from minions while walking it
    // would invalidate the loop. Empty references are dropped as well, so neither kind takes up
    // room under the limit.
    minionsToRemove.clear();
    for (const Ref<Unit>& minion : minions) {
        if (!minion || minion->IsDead()) minionsToRemove.push_back(minion);
    }
    for (const Ref<Unit>& minion : minionsToRemove) std::erase(minions, minion);
}

void Razereva::UpdateDrag() {
    // Steering lowers only the running drag, by default to 0.8 of its value; the drag while
    // blocking is the same for everyone.
    const float steeringFactor = IsSteeredByItsSide() ? userControlledDragMultiplier : 1;
    rigidbody2d->SetDrag(DragOr(HasBlockingDrag() ? blockingDrag : runningDrag * steeringFactor));
}

bool Razereva::CanAttack() const {
    return !IsDead() && !IsAttacking() && !IsStunned() && !IsBeingReaped();
}

bool Razereva::IsAttacking(bool) const {
    if (IsInAttackAnimation() && IsBefore(ATTACK_SHARE)) return true;
    // The last tenth of a cast no longer counts as attacking, so the next action may cut it short.
    // Until then neither cast can interrupt the other.
    return (IsPlaying(stunAnimation) || IsPlaying(summonAnimation)) && IsBefore(CAST_SHARE);
}

void Razereva::Attack() {
    // CastStun makes the same test, but without this one the mage would turn to its target even
    // when the blast is refused.
    if (!CanStun()) return;
    CastStun();
    TurnToTarget();
}

bool Razereva::CanStun() const {
    return Time::Now() - lastStunCast > STUN_COOLDOWN && CanAttack();
}

void Razereva::CastStun() {
    if (!CanStun()) return;
    PlayAnimation(stunAnimation, false);
    lastStunCast = Time::Now();
}

float Razereva::StunCooldown() const {
    // Three seconds after a blast this gives 3 / 6 = 0.5; from six seconds on it stays at 1.
    return Clamp01((Time::Now() - lastStunCast) / STUN_COOLDOWN);
}

bool Razereva::CanSummon() const {
    return HasRoomForMinion() && !IsAttacking();
}

float Razereva::SummonPeriod() const {
    // By default a steered mage waits 5 * 0.8 = 4 seconds instead of 5. The cast and its cooldown
    // display both use this period, so they agree on when it is ready.
    return SUMMON_COOLDOWN * (IsSteeredByItsSide() ? userControlledCooldownMultiplier : 1);
}

void Razereva::CastSummon() {
    if (Time::Now() - lastSummonCast <= SummonPeriod() || !CanSummon()) return;
    PlaySummoningSound(*this, "SummonMinion"_sound, 0.6f);
    PlayAnimation(summonAnimation, false);
    // The cooldown runs from the start of the cast, not from the moment the minion appears.
    lastSummonCast = Time::Now();
}

float Razereva::SummonCooldown() const {
    return Clamp01((Time::Now() - lastSummonCast) / SummonPeriod());
}

void Razereva::Hit() {
    if (IsPlaying(stunAnimation)) {
        StunOpponents();
    } else if (IsPlaying(summonAnimation)) {
        SpawnMinion();
        // The limit was checked when the cast began; neither spawn checks it again.
        if (HasAvatarPerk(*this, TournamentData::AvatarType::RAZEREVA)) SpawnMinion();
    }
}

void Razereva::StunOpponents() {
    ShowBlast();
    unitsToDamage.clear();
    for (Unit* enemy : team->enemyTeam->units) {
        // The first three enemies in list order are caught, not the nearest three. Barricades are
        // added after this loop and do not count towards the three.
        if (unitsToDamage.size() == MOST_UNITS_STUNNED) break;
        if (!IsInBlast(*enemy)) continue;
        ThrowBack(*this, *enemy);
        enemy->Stun(stunDuration, true);
        unitsToDamage.push_back(enemy);
    }
    for (Barricade* barricade : Game::instance->barricades) {
        if (barricade && IsInBlast(*barricade)) unitsToDamage.push_back(barricade);
    }

    // The computer's mages gain from the player's upgrade too.
    float damage = stunDamage + UpgradeGain(stunDamage, stunUpgradePercentagePerLevel, STUN_UPGRADE);
    if (IsSteeredByItsSide()) damage *= userControlledDamageMultiplier;
    // Damage is dealt only once all victims are known, so whatever a death does to the enemy's
    // list cannot disturb the walk over it.
    for (Unit* victim : unitsToDamage) {
        if (victim) victim->Damage(damage, BlastDirection(*this, *victim), this);
    }
}

bool Razereva::IsInBlast(const Unit& other) const {
    // The range is measured from the mage itself, not from the spot where ShowBlast puts the
    // effect, and nothing behind the mage is hit.
    return DistanceBetween(*this, other) < attackRange && IsAhead(*this, other);
}

void Razereva::ShowBlast() const {
    SoundManager::PlayRandomSound("Stun"_sound, Position(), {.priority = 200, .group = SoundGroup::DUCK2});
    // The effect is centred on the middle of the field's depth whatever row the mage stands in, 4
    // ahead of it on the side it faces.
    const float middle = Game::DepthY(0.5f);
    const Vec3 centre{X() + BLAST_DISTANCE * directionFacing, middle, middle};
    AssetCache::GetEffectAt("RazerevaStun"_effect, centre);
    Object& scorched = AssetCache::GetEffect("ExplosionGroundScorch"_effect);
    // The scorch mark is a child of the effect, and it is the child that gets moved to the blast.
    scorched.GetComponentInChildren<ExplosionScorch>()->GetObject().SetPosition(centre);
}

void Razereva::SpawnMinion() {
    Unit& minion = team->BuildUnit(NeededKind<Type::MINION>(), true);
    // The minion appears one step along the team's direction, even if the mage is facing the other
    // way.
    minion.SetPosition(Position() + Vec3(team->direction, 0, 0));
    AssetCache::GetEffectAt("SpawnMinion"_effect,
                            {minion.collider2d->Bounds().Center(), skeletonRenderer->Position().z - 1});
    // Without this entry the minion would not count towards maxMinions.
    minions.push_back(&minion);
    PlaySummoningSound(*this, "SpawnMinion"_sound, 0.5f);
}

void Razereva::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    WARDROBE.Dress(*this, skeleton);
}

void Razereva::SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) {
    WARDROBE.DressPreview(*this, skeleton, previewed, level);
}

RazerevaAi::RazerevaAi(Razereva& driven) : Ai(driven), mage(&driven) {}

void RazerevaAi::Update() {
    Ai::Update();
    // Calling this on every update is harmless, since CastSummon refuses until its cooldown, the
    // room for a minion and the present animation allow it.
    mage->CastSummon();
}

bool RazerevaAi::InAgroRange(Unit* other, Unit& self) {
    return other && !NeedsToRunAway() && std::abs(other->X() - self.X()) < self.attackRange;
}

bool RazerevaAi::CanAttack(Unit* other, Unit& self) {
    const float reach = colInFormation == 1 ? self.attackRangeSecondLine : self.attackRange;
    // The blast is started at four fifths of the reach, which leaves some slack for a target that
    // moves before Hit: with a reach of 10 it must be nearer than 8. A mage in formation column 1
    // uses its second-line range instead.
    return other && !NeedsToRunAway() && std::abs(other->X() - self.X()) < 0.8f * reach;
}

void Minion::Describe(Schema<Minion>& schema) {
    schema.Extends<Unit>();
}

void Minion::UpdateDrag() {
    // Falling takes precedence over resting, and the running drag applies only when neither gives
    // a value.
    rigidbody2d->SetDrag(FallingDrag().value_or(RestingDrag().value_or(runningDrag)));
}

}  // namespace game
