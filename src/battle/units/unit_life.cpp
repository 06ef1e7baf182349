// A unit from its initialisation to its death, and its work in each step and frame.

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/barricade.h"
#include "battle/units/health_bar.h"
#include "battle/units/health_tick.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "match/user_interface.h"
#include "progress/shop/skin_data.h"

namespace game {
namespace {

constexpr float OWN_WALL_LINE = 0.6f, ENEMY_WALL_MARGIN = 1.2f;
// Handed to BaseRun in place of the unit's own runPower, and signed by the team's direction.
constexpr float REAPED_RUN = 1000;
constexpr float SWOOSH_SECONDS = 0.5f, CORPSE_SECONDS = 25;
/// A falling unit flies freely at first, then skids.
constexpr float FALL_FLIGHT_SECONDS = 0.8f, FALL_SKID_DRAG = 4;
// Both count from the last run command. Up to the first the unit counts as running, from there to
// the second it brakes, and after that it stands.
constexpr float RUNNING_SECONDS = 0.1f, STOPPING_SECONDS = 1;
// Keeps UpdateDrag from dividing by 0 when the animation is stopped.
constexpr float SLOWEST_ANIMATION = 0.00001f;
constexpr float HEAL_TEXT_MARGIN = 0.4f;

}  // namespace

// Starts a life, and may run many times on one object, as units are reused. Whatever a former life
// could have left behind has to be reset here; FindParts runs the first time only.
void Unit::Init(Team* newTeam) {
    if (!hasInited) FindParts();
    SetToSetupPose();
    // Never null after this: the computer's units get the empty skin, so they carry no perks from
    // the shop.
    currentSkin = newTeam->IsPlayerSide() ? &SkinData::GetCurrentSkin(type) : &SkinData::None();
    SetSlots(*skeletonAnimation);
    if (newTeam->IsPlayerSide()) SetSlotsFromCampaignData(*skeletonAnimation);

    team = newTeam;
    health = maxHealth;
    lastRunCommand = Time::Now();
    ai = std::make_shared<Ai>(*this);
    hasInited = true;
    SetEnabled(true);
    collider2d->SetEnabled(true);
    poisonPerPeriod = 0;
    hasBeenSlowed = false;
    isBeingReaped = false;
    // A corpse that was cleared away early must not take its next life with it.
    CancelCall("Remove");

    SoundManager::PlayRandomSound(spawnSound, Position(), {.volume = 1.5f, .priority = 1});
    if (healthBar) healthBar->SetFriendly(IsOnPlayerSide());
    SetStar(false);
    Game::SetRenderLayer(skeletonRenderer->GetObject());
}

// Must run once per object. A second run would add the event handler again, and would take a scale
// already changed by UpdateDepth for the original one.
void Unit::FindParts() {
    skeletonAnimation = GetComponentInChildren<SkeletonAnimation>();
    skeletonRenderer = skeletonAnimation;
    skeletonRenderer->sortingLayer = SortingLayer::STAGE;
    rigidbody2d = GetComponentInChildren<Body>();
    collider2d = boxCollider2d = GetComponentInChildren<Collider>();
    skeletonAnimation->State().onEvent.Add(this, [this](const SkeletonEvent& event) { HandleEvent(event); });
    originalScale = skeletonAnimation->GetObject().LocalScale();
    CreateHealthBar();
    // Stores the height for a scale of 1, so originalScale must be known first. A bar at 3 on a
    // figure scaled by 1.5 gives 2; when UpdateDepth shrinks the figure to 1.2, the bar goes to
    // 2.4.
    if (healthBar) healthBarHeight = healthBar->GetObject().LocalPosition().y / originalScale.y;
    skeletonAnimation->timeScale = 1;
    hasBeenFrozen = hasBeenSlowed = false;
    lastHealthChange = Time::Now();
}

// Derives a copy of the first run animation that moves the arm bones alone. Without a skeleton or
// a run animation of that name, basicRunWithOnlyArms is left as it was.
void Unit::OnStart() {
    if (!skeletonAnimation || runAnimations.empty()) return;
    const SkeletonData& data = skeletonAnimation->Data();
    if (const Animation* run = data.FindAnimation(runAnimations.front())) {
        basicRunWithOnlyArms = &data.WithOnlyBones(*run, "arm", "RunWithOnlyArms");
    }
}

void Unit::SetPosition(Vec3 position) {
    GetObject().SetPosition(position);
    Game::SetRenderLayer(GetObject());
}

// Does not touch health or maxHealth. The health factor works as a divisor of damage in
// ApplyOwnFactors, so it must not be 0.
void Unit::SetMultipliers(float healthFactor, float damageFactor) {
    healthMutliplier = healthFactor;
    damageMultiplier = damageFactor;
}

// Work tied to the physics step: effects, limits of the field and healing. Does nothing until Init
// has given the unit a team.
void Unit::OnStep() {
    if (!team) return;
    // These three come before the frozen test; behind it, the effects would stand still for as
    // long as the unit is frozen.
    UpdateBurn();
    UpdateSlow();
    UpdateFreeze();
    if (MustRunAtFullTimeScale()) skeletonAnimation->timeScale = 1;
    if (IsFrozen()) return;
    if (isBeingReaped && !Game::instance->winningTeam) BaseRun(team->direction * REAPED_RUN, 0);
    if (!UserInterface::instance) return;
    KeepInFrontOfOwnWall();
    KeepShortOfEnemyWall();
    KeepOutOfBarricades();
    Regenerate();
    HealInGarrison();
    UpdatePoison();
}

// Sends a unit that is behind its line forward again by running, not by setting its position.
// Garrisoned units may stay behind the line unless the player steers them.
void Unit::KeepInFrontOfOwnWall() {
    const bool isSteered = IsSteeredByPlayer();
    if (isGarrisoned && !isSteered) return;
    // Multiplying both sides by the direction lets one comparison serve both teams. For a left
    // wall at -10 the line is -9.4; for a right wall at 10 it is 10.6, so a unit at 10.5 is still
    // in front.
    const float forward = static_cast<float>(team->direction);
    // The line is not mirrored: it lies in front of the left wall, and behind the right one.
    if (X() * forward >= (team->WallX() + OWN_WALL_LINE) * forward) return;
    // A unit that already moves forward is left alone, but a steered one is driven on regardless.
    if (isSteered || Sign(rigidbody2d->Velocity().x) != forward) Run(runPower * forward, 0);
}

// The enemy's direction points from its wall towards this team, so the margin lies on the near
// side: a wall at 20 with direction -1 gives a limit of 18.8.
void Unit::KeepShortOfEnemyWall() {
    const Team& enemy = *team->enemyTeam;
    const float limit = enemy.WallX() + enemy.direction * ENEMY_WALL_MARGIN;
    if (X() * team->direction > limit * team->direction) StopAt(limit);
}

void Unit::KeepOutOfBarricades() {
    for (const Ref<Barricade>& barricade : Game::instance->barricades) {
        const float offset = X() - barricade->X();
        // Puts the unit back on the side it came from. Were KEEP_OUT 1, a unit at 4.7 beside a
        // barricade at 5 would be set to 4.
        if (std::abs(offset) < Barricade::KEEP_OUT) StopAt(barricade->X() + Sign(offset) * Barricade::KEEP_OUT);
    }
}

// Clears the speed along with the move, or the body would carry the unit over the limit again in
// the next step.
void Unit::StopAt(float x) {
    GetObject().SetX(x);
    rigidbody2d->SetVelocity(Vec2(0));
}

// Heals a unit steered by its side, in portions. The cast drops fractions: 3 points a second over
// a period of 0.5 s make 1.5 and heal 1, and a product below 1 heals nothing.
void Unit::Regenerate() {
    if (health >= maxHealth || !IsSteeredByItsSide()) return;
    if (Time::Now() - lastHealthRegenTime <= healthRegenTimePeriod) return;
    Heal(static_cast<int>(healthRegenPerSecondWhenUserControlled * healthRegenTimePeriod));
    lastHealthRegenTime = lastHealthChange = Time::Now();
}

// Keeps a timer apart from that of Regenerate, so a steered unit in the garrison can gain from
// both. Its heal also cures poison, but a unit at full health returns before that.
void Unit::HealInGarrison() {
    if (health >= maxHealth || !IsOnPlayerSide() || !IsGarrisoned()) return;
    if (Time::Now() - lastGarrisonHealthTime <= garrisonTimePeriod) return;
    Heal(static_cast<int>(garrisonTimePeriod * garrisonHealRatePerSecond), true);
    lastGarrisonHealthTime = Time::Now();
}

// Adds health up to maxHealth and shows the number. The text gives the amount asked for, even if
// the cap swallowed part of it. The dead are not healed, so no late heal can revive a corpse.
void Unit::Heal(int amount, bool canCure, bool /*isLifeSteal*/) {
    if (amount == 0 || IsDead()) return;
    health = std::min(health + amount, maxHealth);
    lastHealthChange = Time::Now();
    if (canCure) poisonPerPeriod = 0;

    const Box bounds = RendererBounds();
    const Game& game = *Game::instance;
    const float x = Clamp(bounds.Center().x, game.LeftEdge() + HEAL_TEXT_MARGIN, game.RightEdge());
    HealthTick::Show(-static_cast<int>(directionFacing), {x, bounds.max.y, Y()}, amount,
                     HealthTick::DisplayType::HEALING, amount / maxHealth);
}

// Empties the store and heals with what was in it, so nothing is paid out twice.
void Unit::ApplyLifeSteal() {
    Heal(std::exchange(lifeStealed, 0), false, true);
}

// Work tied to the drawn frame. The end of a match comes first because it takes over the animation
// entirely. During a pause, bounds and drag are still kept; a frozen unit gets its health bar
// updated and nothing after it.
void Unit::OnFrame() {
    if (!team || !UserInterface::instance || EndOfGameAnimationUpdate() || IsDead()) return;
    if (Time::Scale() == 0) return UpdateBoundsAndDrag();
    UpdateHealthBar();
    if (IsFrozen()) return;
    UpdateAnimation();
    UpdateDepth();
    UpdateBoundsAndDrag();
    if (lifeStealed > 0) ApplyLifeSteal();
}

// Returns true when the end of the match decides what the unit does, and OnFrame then stops. A
// stunned unit gets false, so it neither runs home nor cheers until the stun is over.
bool Unit::EndOfGameAnimationUpdate() {
    if (IsStunned()) {
        UpdateBoundsAndDrag();
        return false;
    }
    const Level& level = *Level::instance;
    if (level.ShouldRunHome(*this)) {
        RunHome();
        return true;
    }
    if (level.ShouldUnitCheer(*this)) {
        Cheer();
    } else if (level.ShouldUnitStandStill(*this)) {
        PlayAnimation(standAnimations.at(0), true);
    } else {
        return false;
    }
    // Reached by cheering and standing units, which should stay in place. RunHome has returned
    // before this with its own drag.
    rigidbody2d->SetDrag(staticDrag);
    return true;
}

void Unit::RunHome() {
    rigidbody2d->SetDrag(runningDrag);
    // Forces add up until the next step, which does not come during a pause.
    if (Time::Scale() > 0) rigidbody2d->AddForce({-team->direction * runPower, 0});
    skeletonAnimation->GetSkeleton().flipX = team->IsPlayerSide();
    // Leaves a run in progress alone; starting it in each frame would hold it at its beginning.
    // The random start time below keeps units from running in step.
    if (IsPlaying(runAnimations.at(0))) return;
    skeletonAnimation->State().ClearTrack(ARMS_TRACK);
    PlayAnimation(runAnimations.front(), true)->SetTrackTime(Random().Value());
}

void Unit::Cheer() {
    if (IsPlaying(CHEERING_ANIMATION)) return;
    skeletonAnimation->State().ClearTrack(ARMS_TRACK);
    PlayAnimation(CHEERING_ANIMATION, true)->SetTrackTime(Random().Value());
}

// Scales the figure by its place on the field. It starts from originalScale each time, so the
// factors do not pile up from frame to frame.
void Unit::UpdateDepth() {
    const float y = Y();
    Object& figure = skeletonAnimation->GetObject();
    figure.SetLocalScale(originalScale * Game::BattlefieldScale(y));
    Game::SetRenderLayer(figure);
    if (!healthBar) return;
    // The bar keeps its size, but stays just over a head that rises and sinks with the scale.
    Object& bar = healthBar->GetObject();
    bar.SetLocalPosition({bar.LocalPosition().x, healthBarHeight * figure.LocalScale().y, bar.LocalPosition().z});
}

void Unit::UpdateBoundsAndDrag() {
    const float y = Y();
    if (y > Game::BATTLEFIELD_TOP || y < Game::BATTLEFIELD_BOTTOM) {
        const Vec2 velocity = rigidbody2d->Velocity();
        // Turns the whole speed along x, so a unit sliding along the edge does not slow down: a
        // velocity of (3, 4) becomes (5, 0).
        rigidbody2d->SetVelocity({glm::length(velocity) * Sign(velocity.x), 0});
        GetObject().SetY(Clamp(y, Game::BATTLEFIELD_BOTTOM, Game::BATTLEFIELD_TOP));
    }
    collider2d->SetEnabled(false);
    UpdateDrag();
}

// No value means that the unit is not falling, whereas 0 is a real drag that lets it fly. Callers
// must test for presence, not for truth of the number.
std::optional<float> Unit::FallingDrag() const {
    if (!IsFalling()) return std::nullopt;
    return Track()->AnimationTime() < FALL_FLIGHT_SECONDS ? 0 : FALL_SKID_DRAG;
}

// No value means that the last run command is recent enough for the unit to count as moving, and
// the caller picks the drag.
std::optional<float> Unit::RestingDrag() const {
    const float sinceRun = Time::Now() - lastRunCommand;
    if (sinceRun < RUNNING_SECONDS) return std::nullopt;
    return sinceRun > STOPPING_SECONDS ? staticDrag : stoppingDrag;
}

// The order is the priority: a fall overrides a stun, a stun overrides rest, and movingDrag is
// left for a unit under way.
float Unit::DragOr(float movingDrag) const {
    if (const auto falling = FallingDrag()) return *falling;
    return IsStunned() ? runningDrag : RestingDrag().value_or(movingDrag);
}

// Sets the time scale of a falling unit before the division below reads it, so a slowed unit still
// falls at full speed.
void Unit::UpdateDrag() {
    if (IsFalling()) skeletonAnimation->timeScale = 1;
    const float drag = DragOr(HasBlockingDrag() ? blockingDrag : runningDrag);
    // Slower animation means more drag, and so slower movement: at a time scale of 0.5 a drag of 4
    // becomes 8. The clamp keeps a scale above 1 from lowering the drag.
    rigidbody2d->SetDrag(drag / Clamp(skeletonAnimation->timeScale, SLOWEST_ANIMATION, 1.f));
}

// Takes the unit out of play at once but leaves the corpse lying for CORPSE_SECONDS. The time
// scale goes back to 1 so that a slowed or frozen unit does not die in slow motion.
void Unit::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    hasBeenSlowed = hasBeenFrozen = false;
    slowStartTime = NEVER;
    LeaveTheField();
    skeletonAnimation->State().ClearTrack(ARMS_TRACK);
    skeletonAnimation->timeScale = 1;
    rigidbody2d->SetDrag(staticDrag);

    const bool hasHeadShotCry = (isHeadShot || isSpearHeadShot) && !headShotDeathSound.empty();
    SoundManager::PlayRandomSound(hasHeadShotCry ? headShotDeathSound : deathSound, Position(),
                                  {.volume = 1.5f, .priority = 100, .group = SoundGroup::DUCK1});
    PlayDeathAnimation(isHeadShot, dir, isSpearHeadShot);
    CallAfter("RemoveTheSwoosh", SWOOSH_SECONDS,
              [this] { skeletonAnimation->GetSkeleton().SetAttachment(swooshSlot, {}); });
    // Init cancels this call by its name, so the name must be the same in both places.
    CallAfter("Remove", CORPSE_SECONDS, [this] { GetObject().SetActive(false); });
}

// Prefers the death by a spear to the head, then other head shots, then a plain death; a list left
// empty falls through to the next choice.
void Unit::PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot) {
    // flipX is set on a figure that looks left. A blow moving right (dir 1) on an unflipped figure
    // therefore comes from behind, and the unit falls on its front.
    const bool isFromBehind = (dir == 1) != skeletonAnimation->GetSkeleton().flipX;
    if (isHeadShot && isSpearHeadShot && !headShotSpearDeathAnimations.empty()) {
        PlayAnimation(isFromBehind ? headShotSpearFrontDeathAnimation : PickOne(headShotSpearDeathAnimations), false);
    } else if (isHeadShot && !headShotDeathAnimations.empty()) {
        PlayAnimation(isFromBehind ? headShotFrontDeathAnimation : PickOne(headShotDeathAnimations), false);
    } else {
        PlayAnimation(PickOne(deathAnimations), false);
    }
}

// Clears a unit away with no cry, death animation or corpse.
void Unit::RemoveWithoutKilling() {
    LeaveTheField();
    GetObject().SetActive(false);
}

// Shared by both ways out of play. It tests team, bar and collider, so it also works on a unit
// that never had them. RemoveUnit changes the team's list, so a caller must not be looping over
// that list at the time.
void Unit::LeaveTheField() {
    if (team) team->RemoveUnit(*this);
    SetStar(false);
    SetEnabled(false);
    health = 0;
    if (healthBar) healthBar->SetShown(false);
    if (collider2d) collider2d->SetEnabled(false);
}

}  // namespace game
