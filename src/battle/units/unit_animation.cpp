// What a unit's two tracks play, and what the events of its animations do.

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "roster/projectiles/hit_effects.h"

namespace game {
namespace {

/// The shares of their length at which animations count as over.
constexpr float NEARLY_OVER = 0.9f, OVER = 0.95f, ATTACK_CLOSE_TO_FINISHING = 0.85f;
/// The stretch of an attack in which the unit cannot turn.
constexpr float COMMITTED_FROM = 0.4f, COMMITTED_UNTIL = 0.8f;
// The neutral pose holds the arms for the first time, then fades out over the second.
constexpr float NEUTRAL_SECONDS = 0.98f, NEUTRAL_FADE_SECONDS = 0.2f;
// How long after a run command a unit may still turn or start its run animation.
constexpr float RECENT_RUN_SECONDS = 0.5f;
// A run starts above 0.3 but ends only below 0.1. At 0.2 a running unit keeps running and a
// standing one keeps standing, so small changes of speed do not make it flicker.
constexpr float SPEED_TO_TURN = 0.2f, SPEED_TO_RUN = 0.3f, SPEED_TO_STAND = 0.1f;
constexpr float SAFE_DISTANCE_TO_IDLE = 12;

}  // namespace

// Returns a reference, so the empty name has to be a static that outlives the call. A single name
// is returned without drawing a random number.
const std::string& Unit::PickOne(const Animations& animations) {
    static const std::string none;
    if (animations.size() > 1) return Random().Pick(animations);
    return animations.empty() ? none : animations.front();
}

// Safe to call every frame with the same arguments, since an animation that already plays at that
// speed is not restarted. A different speed does restart it. Callers must allow for a null result.
// Unlike Track, this needs a skeleton.
TrackEntry* Unit::PlayAnimation(std::string_view animation, bool loop, float timeScale, int track, bool playAfter) {
    AnimationState& state = skeletonAnimation->State();
    const TrackEntry* current = state.Current(track);
    TrackEntry* entry = nullptr;
    if (playAfter) {
        // Only the entry right after the current one is compared, which keeps repeated calls from
        // queuing the same animation again and again.
        const TrackEntry* queued = current ? current->Next() : nullptr;
        if (!queued || queued->Name() != animation) entry = state.AddAnimation(track, animation, loop);
    } else if (animation.empty()) {
        state.ClearTrack(track);
    } else if (!current || current->timeScale != timeScale || current->Name() != animation) {
        entry = state.SetAnimation(track, animation, loop);
    }
    // The speed goes on the new entry alone; one that was already playing or queued is left
    // untouched.
    if (entry) entry->timeScale = timeScale;
    return entry;
}

TrackEntry* Unit::Track(int track) const {
    SkeletonAnimation* skeleton = skeletonAnimation;
    return skeleton ? skeleton->State().Current(track) : nullptr;
}

bool Unit::IsPlaying(std::string_view animation, int track) const {
    const TrackEntry* entry = Track(track);
    return entry && entry->Name() == animation;
}

bool Unit::IsPlaying(const Animations& animations, int track) const {
    if (animations.empty()) return false;
    const TrackEntry* entry = Track(track);
    return entry && std::ranges::find(animations, entry->Name()) != animations.end();
}

// With a share of 0.85, an animation of 2 seconds passes until 1.7 seconds. An empty track gives
// false, so a negated call is true for it and needs a test of what is playing beside it.
bool Unit::IsBefore(float share) const {
    const TrackEntry* entry = Track();
    return entry && entry->AnimationTime() < entry->AnimationEnd() * share;
}

bool Unit::IsInAttackAnimation() const {
    return IsPlaying(attackAnimations) || IsPlaying(attackAnimationsSecondLine) ||
           IsPlaying(attackWhileBlockingAnimations);
}

bool Unit::IsAttacking(bool checkIfCloseToFinishing) const {
    return IsInAttackAnimation() && IsBefore(checkIfCloseToFinishing ? ATTACK_CLOSE_TO_FINISHING : OVER);
}

// For an attack of 1 second this holds from 0.4 up to, but not including, 0.8 seconds.
bool Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    return IsInAttackAnimation() && !IsBefore(COMMITTED_FROM) && IsBefore(COMMITTED_UNTIL);
}

bool Unit::IsAttackingWhileBlocking() const {
    return IsPlaying(attackWhileBlockingAnimations) && IsBefore(1);
}

bool Unit::IsRunning() const {
    return IsPlaying(runAnimations) || IsPlaying(runWhileBlockingAnimations);
}

// A looping idle never counts as over. Track cannot be null after IsPlaying has returned true.
bool Unit::IsInIdle() const {
    return IsPlaying(idleAnimations) && (Track()->loop || IsBefore(OVER));
}

bool Unit::IsInUnitSelectAnimation() const {
    return IsPlaying(unitSelectedAnimation) && IsBefore(NEARLY_OVER);
}

bool Unit::IsInBlockAnimation() const {
    return Track() && IsPlaying(blockAnimations, ARMS_TRACK) &&
           Track()->AnimationTime() < Track(ARMS_TRACK)->AnimationEnd() * NEARLY_OVER;
}

bool Unit::IsFalling() const {
    return IsPlaying(fallAnimations) && IsBefore(NEARLY_OVER);
}

// The arms go first, then the facing, then the body. A unit that cannot run keeps its body
// animation, and the last step makes sure that the body track is never left empty.
void Unit::UpdateAnimation() {
    if (IsBlocking() && !IsStunned()) {
        HoldBlock();
    } else {
        LowerBlock();
    }
    UpdateFacing();
    if (CanRun()) UpdateBodyTrack();
    if (!Track()) PlayStand();
}

// The first call on empty arms sets only the neutral pose; the block itself follows on a later
// call, once the track has an entry. A unit without block animations stays in the neutral pose.
void Unit::HoldBlock() {
    if (blockAnimations.empty() || !Track(ARMS_TRACK)) {
        PlayAnimation(neutralAnimationAfterBlocking, false, 1, ARMS_TRACK);
        return;
    }
    // The column in the formation picks the pose, and columns past the end share the last one:
    // with two poses, column 5 takes index 1. A steered unit takes the first and does not consult
    // its ai.
    const int column = IsSteeredByPlayer() ? 0 : ai->colInFormation;
    PlayAnimation(blockAnimations[std::min<std::size_t>(column, blockAnimations.size() - 1)], true, 1, ARMS_TRACK);
}

// Called on every update without a block, so it moves the arms on by one stage at a time: block,
// neutral pose, fade. An attack skips the neutral pose and frees the arms at once, so that they do
// not cover the swing.
void Unit::LowerBlock() {
    const TrackEntry* arms = Track(ARMS_TRACK);
    if (!arms) return;
    AnimationState& state = skeletonAnimation->State();
    if (neutralAnimationAfterBlocking.empty()) {
        state.ClearTrack(ARMS_TRACK);
    } else if (IsInBlockAnimation() && !IsAttacking()) {
        PlayAnimation(neutralAnimationAfterBlocking, false, 1, ARMS_TRACK);
    } else if (arms->Name() == neutralAnimationAfterBlocking && arms->TrackTime() > NEUTRAL_SECONDS) {
        state.FadeOutTrack(ARMS_TRACK, NEUTRAL_FADE_SECONDS);
    } else if (IsAttacking()) {
        state.ClearTrack(ARMS_TRACK);
    }
}

// A turn needs a recent command, real movement and no attack under way, so a unit that is merely
// shoved or is in mid-swing keeps its facing.
void Unit::UpdateFacing() {
    if (directionFacing != intendedRunDirection && Time::Now() - lastRunCommand < RECENT_RUN_SECONDS &&
        glm::length(rigidbody2d->Velocity()) > SPEED_TO_TURN && !IsAttacking()) {
        directionFacing = intendedRunDirection;
    }
    // Written on every call, so a change of directionFacing made elsewhere shows here too.
    skeletonAnimation->GetSkeleton().flipX = directionFacing == -1;
}

void Unit::UpdateBodyTrack() {
    const float speed = glm::length(rigidbody2d->Velocity());
    if (IsRunning()) {
        if (speed < SPEED_TO_STAND) return PlayStand();
        PlayRun();
    } else if (speed > SPEED_TO_RUN && Time::Now() - lastRunCommand < RECENT_RUN_SECONDS) {
        // So that units that set off together do not march in step.
        if (TrackEntry* run = PlayRun()) run->SetTrackTime(Random().Value());
    } else if (!IsInUnitSelectAnimation()) {
        MaybeStartIdle();
        // An idle is allowed to finish unless the unit blocks, and a queued animation is left to
        // take its turn. The empty track is handled by UpdateAnimation.
        if ((!IsInIdle() || IsBlocking()) && Track() && !Track()->Next()) PlayStand();
    }
}

// The chance is drawn per call, so it depends on the frame rate: 0.0001 at 60 calls a second means
// about one idle in 167 seconds, once the gap has passed. Needs a team with an enemy team.
void Unit::MaybeStartIdle() {
    const Unit* enemyFront = team->enemyTeam->mostForwardUnit;
    if (idleAnimations.empty() || !enemyFront) return;
    if (Time::Now() - lastIdleAnimationPlayTime <= idleAnimationGapTime || !Random().Chance(idleAnimationChance))
        return;
    if (std::abs(enemyFront->X() - X()) <= SAFE_DISTANCE_TO_IDLE) return;
    // A gap of zero marks a kind whose idle loops.
    PlayAnimation(PickOne(idleAnimations), idleAnimationGapTime == 0);
    lastIdleAnimationPlayTime = Time::Now();
}

// Falls back to the plain stand when the kind has no guarded one; PlayRun does the same for runs.
void Unit::PlayStand() {
    const bool isGuarded = !standWhileBlockingAnimations.empty() && IsBlocking();
    PlayAnimation(PickOne(isGuarded ? standWhileBlockingAnimations : standAnimations), true);
}

TrackEntry* Unit::PlayRun() {
    const bool isGuarded = !runWhileBlockingAnimations.empty() && IsBlocking();
    return PlayAnimation(PickOne(isGuarded ? runWhileBlockingAnimations : runAnimations), true, GetRunModifier());
}

// Must list the same names as HandleEvent, which ignores others.
bool Unit::AnswersEvent(std::string_view name) {
    return name == "Sound" || name == "Mine" || name == "Hit" || name == "hit";  // plain string: events of the skeleton
}

void Unit::HandleEvent(const SkeletonEvent& event) {
    if (event.name == "Sound") {
        PlayEventSound(event);
    } else if (event.name == "Mine") {  // plain string: an event of the skeleton
        Mine();
    } else if (event.name == "Hit" || event.name == "hit") {
        if (type == Type::GIANT || IsHugeGiant()) SlamGround();
        Hit();
    }
}

// Puts the effect ahead of the unit by a reach that depends on the attack now playing, so it must
// run while that attack is on the body track. A GIANT_BOSS in Giant-Attack reaches 1.8 * 1.9 =
// 3.42. Another animation leaves the reach at 0, under the unit.
void Unit::SlamGround() {
    const float size = type == Type::GIANT_BOSS ? 1.9f : (type == Type::GIANT_LEADER ? 1.7f : 1);
    float reach = 0;
    if (IsPlaying("Giant-Attack")) reach = 1.8f * size;
    if (IsPlaying("Giant-Attack2")) reach = 2.2f * size;
    if (IsPlaying("Giant-Stomp")) reach = 0.7f;
    SoundManager::PlayRandomSound("GiantThump"_sound, Position(),
                                  {.volume = 0.6f, .priority = 100, .group = SoundGroup::DUCK1});
    Object& slam = AssetCache::GetEffect("GroundSlam"_effect).GetComponentInChildren<GroundSlam>()->GetObject();
    slam.SetPosition({X() + directionFacing * reach, Y(), Y()});
}

void Unit::PlayEventSound(const SkeletonEvent& event) {
    if (event.text.empty()) return;
    std::string sound = event.text;
    // The name must match a sound group exactly, so line breaks in the event's text are removed
    // first.
    std::erase_if(sound, [](char c) { return c == '\n' || c == '\r'; });
    // Zero means that the event sets no volume, and plays at full volume, not silently.
    const float volume = event.number == 0 ? 1 : event.number;
    // Giants play their heavier footstep in addition to the grass one, which every kind plays.
    if (sound == "Step"_sound) {
        if (type == Type::GIANT) {
            SoundManager::PlayRandomSound("FootstepGiant"_sound, Position(),
                                          {.volume = volume, .priority = 255, .group = SoundGroup::DUCK3});
        } else if (IsHugeGiant()) {
            SoundManager::PlayRandomSound("FootstepBossGiant"_sound, Position(),
                                          {.volume = volume, .priority = 255, .group = SoundGroup::DUCK1});
        }
        sound = "FootstepGrass"_sound;
    }
    SoundManager::PlayRandomSound(sound, Position(), {.volume = volume, .priority = 200, .group = SoundGroup::DUCK2});
}

}  // namespace game
