// The boss level up to the boss's fall: the statue's break-out and its shock wave.

#include "match/levels/giant_boss_level.h"

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/health_bar.h"
#include "battle/units/statue.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "match/levels/lesson.h"
#include "match/user_interface.h"
#include "platform/host.h"

namespace game {

namespace {

using lesson::Computer;
using lesson::Player;

/// Seconds from the break-out, and from the giant's appearance. The statue's template keeps time with them.
constexpr float EXPLOSION_TIME = 5.3f, APPEARANCE_TIME = 6.3f;
// These count from the giant's appearance, so the shock wave comes 6.3 + 2.2 = 8.5 seconds after
// the break-out, and the boss 6.3 + 8.5 = 14.8 seconds after it.
constexpr float SHOCK_WAVE_DELAY = 2.2f, ERUPTION_DELAY = 6.5f, BOSS_DELAY = 8.5f;
constexpr float CAMERA_BEFORE_STATUE = 4.5f;
/// How long the camera looks at the gate that the boss comes through.
constexpr float ENTRANCE_SECONDS = 1.5f;

constexpr float SHOCK_WAVE_RANGE = 5, SHOCK_WAVE_DAMAGE = 20, SHOCK_WAVE_STUN = 2;
constexpr float SHOCK_WAVE_FORCE = 160, LEAST_THROW = 2, THROW_SPREAD = 2.5f;

constexpr const char *BREAK_TRIGGER = "BreakApart", *MIDDLEGROUND_TRIGGER = "EndBossParticles",
                     *BACKGROUND_TRIGGER = "EndBossParticles2";
constexpr SoundOptions BREAKING_SOUND{.volume = 0.7f, .priority = 1};

Statue& EnemyStatue() {
    return *Game::instance->enemyStatue;
}

// BreakOut asks for this animator before it activates the animator's object, so the search has to
// cover inactive objects too.
Animator& BreakAnimator() {
    return *EnemyStatue().GetComponentInChildren<Animator>(Search::ALL);
}

// The giants are already inside the statue's object and only need waking. The filter drops other
// kinds of unit that the search finds.
std::vector<Unit*> HiddenGiants(const Object& statue) {
    std::vector<Unit*> giants = statue.GetComponentsInChildren<Unit>(Search::ALL);
    std::erase_if(giants, [](const Unit* unit) { return unit->type != UnitType::GIANT; });
    return giants;
}

// An animator counts as answering when it has a state with the trigger's own name. Null counts as
// not answering, so a failed lookup can be passed straight in.
bool Answers(const Animator* animator, const char* trigger) {
    return animator && animator->HasState(trigger);
}

}  // namespace

ENGINE_REGISTER(GiantBossLevel);

void GiantBossLevel::Describe(Schema<GiantBossLevel>& schema) {
    schema.Extends<Level>().Field("giantBossMusic", &GiantBossLevel::giantBossMusic);
}

void GiantBossLevel::Check(Problems& problems) const {
    Level::Check(problems);
    problems.Require(giantBossMusic, "giantBossMusic is not set");
    problems.Require(levelType == LEVEL_TYPE::STANDARD, "the boss level must be STANDARD");
    CheckFinale(problems);
    // The checks below read through these three pointers. CheckFinale comes before this exit so
    // that its names are checked even when one of them is unset.
    if (!enemyTeam.statue || !middlegroundPrefab || !backgroundPrefab) return;

    problems.Require(Answers(middlegroundPrefab->GetComponent<Animator>(), MIDDLEGROUND_TRIGGER) &&
                         Answers(backgroundPrefab->GetComponent<Animator>(), BACKGROUND_TRIGGER),
                     "the middle ground and the background each need an animator for the eruption");
    const Object& statue = *enemyTeam.statue;
    problems.Require(Answers(statue.GetComponentInChildren<Animator>(Search::ALL), BREAK_TRIGGER),
                     "the statue's first animator must be the one that breaks it, before the turret's");
    const auto* explosion = statue.GetComponentInChildren<ParticleSystem>(Search::ALL);
    problems.Require(explosion && !explosion->GetObject().IsActiveSelf(),
                     "the statue's first particle system must be its explosion, and inactive");
    const std::vector<Unit*> giants = HiddenGiants(statue);
    const auto isAsleep = [](const Unit* unit) { return !unit->IsEnabled() && !unit->GetObject().IsActiveSelf(); };
    // all_of is true for an empty list, so a statue without a giant needs its own test.
    problems.Require(!giants.empty() && std::ranges::all_of(giants, isAsleep),
                     "the statue must hide an inactive GIANT whose behaviour is disabled");
}

bool GiantBossLevel::ShouldUnitCheer(const Unit& unit) const {
    // Giants do not cheer even when their own side has won.
    const bool isGiant =
        unit.type == UnitType::GIANT || unit.type == UnitType::GIANT_BOSS || unit.type == UnitType::GIANT_LEADER;
    return !isGiant && Game::instance->winningTeam && unit.team == Game::instance->winningTeam;
}

bool GiantBossLevel::ShouldUnitStandStill(const Unit& unit) const {
    // The player's units watch during two stretches: from the break-out until the boss is built,
    // and from the start of the finale. In between they are free to fight the boss.
    const bool isWatching = hasStartedWinSequence || (hasSpawnedSuperGiant && !isGiantAlive);
    if (isWatching && unit.IsOnPlayerSide()) return true;
    return Game::instance->winningTeam && unit.team == Game::instance->winningTeam;
}

void GiantBossLevel::OnFrame() {
    Level::OnFrame();
    // Repeated each frame so that gold earned after the break-out cannot buy new soldiers.
    if (hasSpawnedSuperGiant) Computer().gold = 0;
    if (platform::Host::isDev && Input::KeyDown(Key::H)) CheatToNextPhase();
}

// Changes health and spawn marks rather than the script's flags, so UpdateWinCondition still goes
// through its usual branches: one press breaks the statue, and another, once the boss is built,
// fells it.
void GiantBossLevel::CheatToNextPhase() {
    for (SpawnGroup& group : friendlyTeam.spawnGroups) group.hasSpawned = true;
    desperationSpawnGroup.hasSpawned = true;
    EnemyStatue().health = 0;
    if (giant) giant->health = 0;
}

void GiantBossLevel::UpdateSpawnGroups() {
    if (!hasSpawnedSuperGiant) Level::UpdateSpawnGroups();
}

void GiantBossLevel::UpdateWinCondition() {
    // isGiantAlive stays true after the boss's death, so IsDead must be asked as well. Testing the
    // flag first also keeps giant from being read before SpawnGiant has set it.
    const bool hasBossFallen = isGiantAlive && giant->IsDead();
    if (hasStartedWinSequence || hasBossFallen) {
        UserInterface::instance->DeselectUnit();
        // A step may set the time scale, which would start time again behind the pause menu, so
        // the steps wait while the game is interrupted. The camera and the army are still updated.
        if (!lesson::IsInterrupted()) (this->*state)();
        TurnArmyToWatch();
        if (!isCameraLookingAtVoridada) FollowWithCamera(giant->X());
    } else if (hasSpawnedSuperGiant && !isGiantAlive) {
        UserInterface::instance->DeselectUnit();
        FollowWithCamera(EnemyStatue().X() - CAMERA_BEFORE_STATUE);
    } else if (isGiantAlive && TimeInStep() < ENTRANCE_SECONDS) {
        // SpawnGiant sets timeOfStateChange, so TimeInStep measures the boss's entrance here,
        // although no step of the finale has begun.
        FollowWithCamera(giant->X());
    } else if (!hasSpawnedSuperGiant && EnemyStatue().health / EnemyStatue().maxHealth < BREAKING_HEALTH_SHARE) {
        // With a full health of 1000, 49 left is a share of 0.049 and breaks the statue, while 50
        // does not.
        BreakOut();
    }
    // Stands outside the chain, so the player can lose in each phase, the finale included.
    if (Player().statue->IsDead()) Game::instance->Lose();
}

void GiantBossLevel::FollowWithCamera(float x) {
    const Box& bounds = Game::instance->cameraBounds;
    // With bounds from -10 to 12, an x of 15 becomes 12.
    FixCameraToPosition(Clamp(x, bounds.min.x, bounds.max.x));
}

void GiantBossLevel::DestroyEnemyArmy() {
    Computer().KillArmy();
    Computer().gold = 0;
}

void GiantBossLevel::BreakOut() {
    Statue& statue = EnemyStatue();
    BreakAnimator().GetObject().SetActive(true);
    // The breaking halves take the depth of the picture they replace, which is hidden below.
    BreakAnimator().GetObject().SetZ(statue.renderer->Position().z);
    BreakAnimator().SetTrigger(BREAK_TRIGGER);
    SoundManager::PlayRandomSound("GiantStatueBreak"_sound, statue.Position(), BREAKING_SOUND);
    statue.renderer->GetObject().SetActive(false);
    statue.healthBar->SetShown(false);
    // Keeps UpdateWinCondition from breaking the statue again in the next frame, as its health
    // stays below the share.
    hasSpawnedSuperGiant = true;
    // Or the army would go on striking at the place where it stood.
    statue.health = 0;
    statue.SetEnabled(false);
    // The statue leaves the enemy's units, but its object has to remain: the delayed calls still
    // find the halves, the explosion and the hidden giants through it.
    std::erase(Computer().units, static_cast<Unit*>(&statue));

    DestroyEnemyArmy();
    CallAfter("ExplosionParticleEffect", EXPLOSION_TIME, ExplosionParticleEffect);
    CallAfter("SwitchGiantWithSkeletonUnit", APPEARANCE_TIME, [this] { SwitchGiantWithSkeletonUnit(); });
}

void GiantBossLevel::ExplosionParticleEffect() {
    Object& explosion = EnemyStatue().GetComponentInChildren<ParticleSystem>(Search::ALL)->GetObject();
    explosion.SetZ(BreakAnimator().Position().z);
    explosion.SetActive(true);
    SoundManager::PlayRandomSound("GiantStatueBreak2"_sound, EnemyStatue().Position(), BREAKING_SOUND);
}

void GiantBossLevel::SwitchGiantWithSkeletonUnit() {
    Object& halves = BreakAnimator().GetObject();
    halves.SetActive(false);
    for (const Unit* hidden : HiddenGiants(EnemyStatue().GetObject())) {
        hidden->GetObject().SetZ(halves.Position().z);
        // Only the object is switched on. The Unit stays disabled, as Check demands, so this giant
        // is just a figure, and the boss that fights is built later by SpawnGiant.
        hidden->GetObject().SetActive(true);
    }
    lesson::PlayMusic(giantBossMusic, true);
    CallAfter("HitUnits", SHOCK_WAVE_DELAY, HitUnits);
    CallAfter("backgroundParticleChange", ERUPTION_DELAY, [this] { BackgroundParticleChange(); });
    CallAfter("SpawnGiant", BOSS_DELAY, [this] { SpawnGiant(); });
}

void GiantBossLevel::HitUnits() {
    const Vec2 centre = EnemyStatue().Position();
    // Loops over a copy, so that a change to the team's list while units take damage cannot upset
    // the loop.
    for (const Ref<Unit>& unit : std::vector(Player().units)) {
        // Depth is left out of the distance, and the limit itself is out of reach: from a centre
        // at (20, 0), a unit at (17, 3) is 4.24 away and is hit, while one at (17, 4) is exactly 5
        // away and is spared.
        const bool isInReach = unit->X() < centre.x && glm::distance(Vec2(unit->Position()), centre) < SHOCK_WAVE_RANGE;
        if (isInReach && !unit->IsDead()) HitTarget(*unit);
    }
}

void GiantBossLevel::HitTarget(Unit& target) {
    target.Damage(SHOCK_WAVE_DAMAGE, -1, nullptr);
    // A unit without a body takes the damage but is neither thrown nor stunned.
    if (!target.rigidbody2d) return;
    if (!target.IsFalling()) {
        // A random value of 0.4 gives (2 + 2.5 * 0.4) * 160 = 480, and 0 gives the least, 320.
        // HitUnits passes only units left of the statue, so Sign is negative and throws them back
        // to the left.
        const float force = (LEAST_THROW + THROW_SPREAD * Random().Value()) * SHOCK_WAVE_FORCE;
        target.rigidbody2d->AddForce({force * Sign(target.X() - EnemyStatue().X()), 0});
    }
    target.Stun(SHOCK_WAVE_STUN, true);
}

void GiantBossLevel::BackgroundParticleChange() {
    // Both animators are used without a null test, which relies on Check having required them in
    // the prefabs.
    middlegroundObject->GetComponent<Animator>()->SetTrigger(MIDDLEGROUND_TRIGGER);
    backgroundObject->GetComponent<Animator>()->SetTrigger(BACKGROUND_TRIGGER);
    SoundManager::PlayAtCamera("EndExplosion"_sound, {.volume = 6, .onlyIfOnScreen = true, .priority = 1});
}

void GiantBossLevel::SpawnGiant() {
    // It waits out of sight until its swing has been posed.
    constexpr float OUT_OF_SIGHT = 10, AT_THE_GATE = 2, POSING_SECONDS = 0.1f;
    giant = &Computer().BuildUnit(NeededKind<UnitType::GIANT_BOSS>(), false);
    giant->FaceDirection(-1);
    giant->skeletonAnimation->GetSkeleton().flipX = true;
    giant->Attack();
    giant->skeletonAnimation->State().SetAnimation(Unit::BODY_TRACK, "Giant-Attack2"_bossAnimation, false);
    PlaceGiantBehindWall(OUT_OF_SIGHT);
    // Must follow the assignment of giant, which UpdateWinCondition reads as soon as this flag is
    // set.
    isGiantAlive = true;
    timeOfStateChange = Time::Now();
    CallAfter("EnableGiantRenderer", POSING_SECONDS, [this] { PlaceGiantBehindWall(AT_THE_GATE); });
}

void GiantBossLevel::PlaceGiantBehindWall(float distance) {
    const Vec3 wall = Computer().wall->Position();
    giant->GetObject().SetPosition({wall.x + distance, wall.y, 0});
}

}  // namespace game
