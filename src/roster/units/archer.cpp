/*
 * Runs an archer's bow, aim, legs and outfit. Attack starts a draw on a separate arms track, so
 * the legs can walk meanwhile; DrawBow and DrawBowGradually raise drawPower, and OnLateFrame turns
 * that into a pose. ReleaseAttack plays the rest of the animation, during which Hit looses the
 * arrow, while UnDrawBow calls the shot off. The flags hasReleased and hasShot mark how far a shot
 * has come, and keep it from firing early or twice.
 */
#include "roster/units/archer.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "roster/projectiles/arrow.h"
#include "roster/units/archer_ai.h"
#include "roster/units/kind_rules.h"

namespace game {

namespace {

constexpr const char *ARROW_UPGRADE = "derodare_arrow", *CASTLE_UPGRADE = "castle_archer";
constexpr UpgradeSlot SLOTS[]{{Unit::SLOT_QUIVER, ARROW_UPGRADE}};
constexpr Wardrobe WARDROBE{Brindak::Skin::SkinableUnit::ARCHER, SLOTS};

constexpr const char *HOLD = "Derodare-Hold", *RUN = "Derodare-Run";
constexpr const char *WALK_FORWARDS = "Derodare-Walk", *WALK_BACKWARDS = "Derodare-Walk2";
constexpr const char* AIMING_BONE = "bone3";
/// Moments of the bow's animation.
constexpr float FULL_DRAW_TIME = 0.46f, RELEASE_TIME = 0.575f, AT_REST_TIME = 0.98f;

constexpr float WEAKEST_SHOT = 0.3f, QUICK_DRAW = 0.2f, SLOW_DRAW = 0.06f;
constexpr float AVATAR_DAMAGE_FACTOR = 1.4f;
constexpr SoundOptions BOW_SOUND{.onlyIfOnScreen = true, .priority = 200, .group = SoundGroup::DUCK2};

}  // namespace

ENGINE_REGISTER(Archer);

void Archer::Describe(Schema<Archer>& schema) {
    schema.Extends<Unit>()
        .Field("walkPower", &Archer::walkPower)
        .Above(0)
        .Field("castleArcherAttackDamage", &Archer::castleArcherAttackDamage)
        .AtLeast(0)
        .Field("castleArcherUpgradePercentagePerLevel", &Archer::castleArcherUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("range", &Archer::range)
        .AtLeast(0)
        .Field("castleArcherRange", &Archer::castleArcherRange)
        .AtLeast(0)
        .Field("castleArcherQuiverUpgrades", &Archer::castleArcherQuiverUpgrades)
        .Field("castleArcherHelmentUpgrades", &Archer::castleArcherHelmentUpgrades);
}

void Archer::CheckAttacks(Problems& problems) const {
    CheckAnimations(problems, "the bow", {HOLD, RUN, WALK_FORWARDS, WALK_BACKWARDS});
    // Attack and FinishBowAnimation each pick from this list on their own. With more than one
    // entry, the release could continue in another animation than the draw.
    problems.Require(attackAnimations.size() == 1, "an archer has exactly one attack animation");
    const auto* figure = GetComponentInChildren<SkeletonAnimation>();
    if (!figure) return;

    const SkeletonData& data = figure->Data();
    problems.Require(data.HasBone(AIMING_BONE), "the skeleton lacks the bone that aims");
    Arrow::CheckShooter(data);
    for (const std::string& name : attackAnimations) {
        const Animation* shot = data.FindAnimation(name);
        // A missing animation yields -1, which fails the next check.
        const float hit = shot ? data.EventTime(*shot, "Hit") : -1;
        // A release resumes at 0.575 and so still passes the "Hit", while a cancelled draw resumes
        // at 0.98 and has it behind.
        problems.Require(hit > RELEASE_TIME && hit < AT_REST_TIME, "the shot's \"Hit\" must follow its release");
    }
    for (const std::string& quiver : castleArcherQuiverUpgrades) {
        problems.Require(data.HasAttachment(SLOT_QUIVER, quiver), "no such quiver: " + quiver);
    }
    for (const std::string& helmet : castleArcherHelmentUpgrades) {
        problems.Require(data.HasAttachment(SLOT_HELMET, helmet), "no such helmet: " + helmet);
    }
}

void Archer::Init(Team* newTeam) {
    Unit::Init(newTeam);
    ai = std::make_shared<ArcherAi>(*this);
    // Cleared in each life, so an archer meant for the castle has to be marked after Init.
    isCastleArcher = false;
}

bool Archer::IsAttacking(bool) const {
    return IsPlaying(attackAnimations, ARMS_TRACK);
}

bool Archer::IsAimed() const {
    return std::abs(targetAim - currentAim) < 3;
}

void Archer::Attack() {
    // A draw under way is not started again, which would throw away its power.
    if (IsAttacking() || IsStunned() || IsDead()) return;
    SoundManager::PlayRandomSound("DrawBow"_sound, Position(), BOW_SOUND);
    hasReleased = false;
    hasShot = false;
    drawPower = 0;
    // Held still: the draw power alone moves it.
    PlayAnimation(Random().Pick(attackAnimations), false, 0, ARMS_TRACK);
}

void Archer::DrawBow(float power) {
    EaseDraw(power, QUICK_DRAW);
}

void Archer::DrawBowGradually(float power) {
    EaseDraw(power, drawPower < 0.5f ? SLOW_DRAW : QUICK_DRAW);
}

// The rate applies to each call, not to a second, and the call that starts the attack adds no
// power. Towards a power of 1, DrawBow then reaches the 0.3 that a shot needs in two calls (0.2,
// 0.36), and DrawBowGradually in six.
void Archer::EaseDraw(float power, float rate) {
    if (!IsAttacking()) {
        Attack();
    } else if (!hasReleased) {
        drawPower = Lerp(drawPower, power, rate);
    }
}

void Archer::ReleaseAttack() {
    if (hasReleased) return;
    // Too weak a draw is taken back without an arrow.
    if (drawPower < WEAKEST_SHOT) return UnDrawBow();
    SoundManager::PlayRandomSound("ShootBow"_sound, Position(), BOW_SOUND);
    // A string snaps; it does not fade from the drawn pose.
    LowerBow();
    FinishBowAnimation(RELEASE_TIME, AttackSpeed());
    timeReleased = Time::Now();
    hasReleased = true;
    // Kept for SpawnArrow, because the archer may turn between the release and the "Hit".
    directionToShootArrow = directionFacing;
}

void Archer::UnDrawBow() {
    // A shot that has left the bow is allowed to finish its follow-through. One that is released
    // but has not yet fired can still be called off.
    if (!IsAttacking() || (hasReleased && hasShot)) return;
    FinishBowAnimation(AT_REST_TIME, 1);
    hasReleased = true;
    hasShot = true;
    drawPower = 0;
}

// Restarts the animation and jumps to the given moment, because the drawn pose was held at speed
// 0. The queued HOLD ends the attack as far as IsAttacking is concerned.
void Archer::FinishBowAnimation(float from, float speed) {
    AnimationState& state = skeletonAnimation->State();
    TrackEntry* entry = state.SetAnimation(ARMS_TRACK, Random().Pick(attackAnimations), false);
    entry->timeScale = speed;
    entry->SetTrackTime(from);
    state.AddAnimation(ARMS_TRACK, HOLD, true);
}

void Archer::Hit() {
    if (!hasReleased || hasShot) return;
    hasShot = true;
    SpawnArrow();
}

// Units outside the player's side get the bare base, cut to a whole number. For the player the
// upgrade is added and rounded down before the champion's factor is applied and rounded: 11
// becomes 15.4 and then 15. One percentage field serves both upgrades.
int Archer::GetAttackDamage() const {
    const float base = isCastleArcher ? castleArcherAttackDamage : attackDamage;
    if (!IsOnPlayerSide()) return static_cast<int>(base);

    const char* upgrade = isCastleArcher ? CASTLE_UPGRADE : ARROW_UPGRADE;
    const float damage = std::floor(base + UpgradeGain(base, castleArcherUpgradePercentagePerLevel, upgrade));
    const bool isChampion = IsSteeredByPlayer() && HasAvatarPerk(*this, TournamentData::AvatarType::DERODARE);
    return RoundToInt(isChampion ? damage * AVATAR_DAMAGE_FACTOR : damage);
}

void Archer::SpawnArrow() {
    // The spread is a tenth of the angle either way: an aim of 30 degrees gives 27 to 33, and a
    // level shot does not stray at all.
    const float angle = currentAim * Random().Range(0.9f, 1.1f) * DEGREES_TO_RADIANS;
    const Vec2 heading{directionToShootArrow * std::cos(angle), std::sin(angle)};
    Arrow& arrow = Arrow::Shoot("Arrow"_effect, *this, GetAttackDamage(), heading, drawPower);
    if (isCastleArcher) arrow.Ignite();
}

void Archer::Run(float x, float y, bool shouldFaceDirection) {
    if (IsDrawing()) {
        x = Clamp(x, -walkPower, walkPower);
        y = Clamp(y, -walkPower, walkPower);
    }
    Unit::Run(x, y, shouldFaceDirection);
}

void Archer::OnFrame() {
    if (!team) return;
    if (EndOfGameAnimationUpdate()) return LowerBow();
    if (IsDead() || IsStunned()) LowerBow();
    UpdateHealthBar();

    const bool isMoving = glm::length(rigidbody2d->Velocity()) > 0.2f;
    // The facing must be settled before the flip and before UpdateLegs, which compares it with the
    // movement to choose a stride. While drawing, the archer keeps its facing and can step
    // backwards.
    if (isMoving && WasJustToldToRun() && !IsDrawing()) directionFacing = intendedRunDirection;
    skeletonAnimation->GetSkeleton().flipX = directionFacing < 0;
    UpdateDepth();

    if (CanRun()) UpdateLegs();
    if (!Track()) PlayStand();

    const float y = Clamp(Y(), Game::BATTLEFIELD_BOTTOM, Game::BATTLEFIELD_TOP);
    if (y != Y()) GetObject().SetY(y);
    collider2d->SetEnabled(false);
    rigidbody2d->SetDrag(RestingDrag().value_or(runningDrag));
    ApplyLifeSteal();
}

bool Archer::WasJustToldToRun() const {
    return Time::Now() - lastRunCommand < 0.5f;
}

void Archer::UpdateLegs() {
    // The gap between the two speeds prevents flicker: at 0.12 a running archer goes on running
    // and a standing one stays as it is.
    constexpr float STOPPING_SPEED = 0.1f, STARTING_SPEED = 0.15f;
    const float speed = glm::length(rigidbody2d->Velocity());
    if (IsRunning()) {
        if (speed < STOPPING_SPEED) return PlayStand();
        PlayStride();
    } else if (speed > STARTING_SPEED && WasJustToldToRun()) {
        // So that a column does not run in step.
        TrackEntry* started = PlayStride();
        if (started && !IsDrawing()) started->SetTrackTime(Random().Value());
    } else if (!IsInUnitSelectAnimation()) {
        PlayStand();
    }
}

TrackEntry* Archer::PlayStride() {
    const char* walk = Sign(VelocityX(*this)) == directionFacing ? WALK_FORWARDS : WALK_BACKWARDS;
    return PlayAnimation(IsDrawing() ? walk : RUN, true, runModifier);
}

void Archer::LowerBow() {
    skeletonAnimation->State().ClearTrack(ARMS_TRACK);
}

void Archer::OnLateFrame() {
    if (!team) return;
    if (!IsAttacking()) {
        PlayAnimation(HOLD, true, 1, ARMS_TRACK);
    } else if (!hasReleased) {
        UpdateDrawBack();
    }
    UpdateAim();
}

void Archer::UpdateDrawBack() {
    // Maps the power onto the first 0.46 seconds of the animation, so half power shows the pose at
    // 0.23. The caller has checked that the attack is on this track.
    Track(ARMS_TRACK)->SetTrackTime(drawPower * FULL_DRAW_TIME);
}

void Archer::UpdateAim() {
    constexpr float FOLLOW_THROUGH_TIME = 0.5f;
    if (IsStunned()) return LowerBow();
    // The aim follows the target while the bow is held or drawn, and stays put after a release
    // until half a second has passed. Both steps can apply in one frame: a gap of 20 degrees
    // shrinks to 18 and then to 17.1.
    if (!hasReleased || IsPlaying(HOLD, ARMS_TRACK)) currentAim = Lerp(currentAim, targetAim, 0.1f);
    if (Time::Now() - timeReleased > FOLLOW_THROUGH_TIME) currentAim = Lerp(currentAim, targetAim, 0.05f);
    skeletonAnimation->GetSkeleton().FindBone(AIMING_BONE)->SetRotation(currentAim);
}

void Archer::SetSlotsFromCampaignData(SkeletonAnimation& skeleton) {
    // Both pieces of a castle archer follow the level of the one castle upgrade.
    if (isCastleArcher) {
        const int level = CampaignData::GetUpgradeLevel(CASTLE_UPGRADE);
        SetSlot(skeleton, SLOT_HELMET, Brindak::AttachmentAtLevel(castleArcherHelmentUpgrades, level));
        SetSlot(skeleton, SLOT_QUIVER, Brindak::AttachmentAtLevel(castleArcherQuiverUpgrades, level));
    } else {
        // The elite has no skins, and so keeps its own quiver.
        WARDROBE.Dress(*this, skeleton);
    }
}

void Archer::SetSlotsForSkinSelect(SkeletonGraphic& skeleton, const Brindak::Skin& previewed, int level) {
    WARDROBE.DressPreview(*this, skeleton, previewed, level);
}

}  // namespace game
