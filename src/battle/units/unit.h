#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/team/formation.h"
#include "battle/units/damage_type.h"
#include "battle/units/unit_type.h"
#include "common/prelude.h"
#include "match/levels/level.h"

namespace engine {
struct Animation;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace engine

namespace game {

class Ai;
class HealthBar;
class Team;
namespace Brindak {
class Skin;
}

/// Every fighter, statue and barricade. Fighters and barricades are pooled: a copy keeps whatever `Init` does not
/// reset.
class Unit : public Behaviour {
public:
    using Type = UnitType;
    using DAMAGE_TYPE = DamageType;
    /// Names of animations, of which one is picked at random.
    using Animations = std::vector<std::string>;

    /// The order of kinds within a formation group. A kind that is not listed leads its group: only the elite spear
    /// fighter and the elite archer are left out, so that the elites that a power brings take the front of the line.
    static const std::vector<Type> formationOrder;
    /// The order in which the computer's commander buys.
    static const std::vector<Type> buyOrder;

    static constexpr float BLOCK_COOLDOWN = 0.5f;
    static constexpr float BURN_PERIOD = 10, BURN_AMOUNT_PER_SECOND = 8, BURN_TIMES_PER_SECOND = 0.25f;
    static constexpr float SLOW_TIME_PERIOD = 1;
    static constexpr float FREEZE_TIME_PERIOD = 1.3f, FREEZE_TIMESCALE = 0;
    static constexpr float SKIN_STUN_REDUCTION = 0.2f, SKIN_DAMAGE_REFLECT = 0.2f;
    static constexpr float LIFESTEAL_RATIO = 0.1f, BONUS_TO_ZOMBIE_RATIO = 1.3f;
    static constexpr float USER_CONTROLLED_SPEED = 1.3f, USER_CONTROLLED_EXTRA_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_ATTACK_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_SPLASH_RANGE = 1, USER_CONTROLLED_SPLASH_MODIFIER = 0.2f;
    static constexpr int USER_CONTROLLED_SPLASH_HIT_LIMIT = 4;
    static constexpr float LEAF_BUILD_COST_DESCREASE = 0.9f;
    static constexpr const char *SLOT_ARROW = "Arrow1", *SLOT_QUIVER = "Quiver1", *SLOT_BAG = "bag",
                                *SLOT_WEAPON = "weapon", *SLOT_HELMET = "helm";
    static constexpr const char *starSlot = "root", *swooshSlot = "Swoosh";  // plain string: a slot of the skeleton
    /// What the star slot wears under a steered unit of each side; every figure has both, by alias or sprite.
    static constexpr const char *PLAYER_STAR = "Starwdropshadow", *ENEMY_STAR = "StarEnemy";
    /// Whether a unit does anything with an event of that name from its skeleton.
    static bool AnswersEvent(std::string_view name);
    static constexpr const char* CHEERING_ANIMATION = "Cheering";
    /// The tracks of the skeleton: the whole body, and the arms over it.
    static constexpr int BODY_TRACK = 0, ARMS_TRACK = 1;
    static constexpr float healthRegenPerSecondWhenUserControlled = 2, healthRegenTimePeriod = 5;
    /// One timer for every steered unit.
    static inline float lastHealthRegenTime = 0;

    static void Describe(Schema<Unit>& schema);
    void Check(Problems& problems) const override;

    /// An active copy from the kind's pool, which the caller must initialise.
    static Unit& CreateUnit(Type type);
    /// The kind's template, or none.
    static Unit* GetUnitData(Type type);
    /// The place of a kind in one of the orders above; -1 when it is not listed.
    static int IndexIn(const std::vector<Type>& order, Type type);

    // Identity.
    Type type = Type::MINION;
    /// The kind under which the template is pooled.
    Type prefabType = Type::MINION;
    int id = -1;
    Ref<Team> team;
    /// New for each life. Shared, so that whoever runs it can keep it alive meanwhile.
    std::shared_ptr<Ai> ai;
    Formation::Group formationGroup = Formation::Group::GIANTS;
    int cost = 0, buildTime = 0, population = 1;
    /// What this life added to its side's population, which leaving the side takes back.
    int countedPopulation = 0;
    bool isZombie = false;
    bool hasInited = false;

    // Health.
    float health = 100, maxHealth = 100;
    /// Received damage is divided by the first; dealt damage is multiplied by the second.
    float healthMutliplier = 1, damageMultiplier = 1;
    float lastDamagedTime = NEVER, lastHealthChange = 0;
    float healthBarShowTimeAfterChange = 5, healthBarHeadOffset = 0.08f;
    Ref<HealthBar> healthBar;
    /// A persona whose side is not attacking lets go of this unit below this share of its health.
    float healthPercentageToSkirmishUntil = 0.8f;
    float garrisonHealRatePerSecond = 4, garrisonTimePeriod = 2, lastGarrisonHealthTime = 0;

    // Attack.
    float attackDamage = 50, attackRange = 1.5f, attackRangeSecondLine = 1.5f, attackRangeMultiplier = 1;
    float attackPushPower = 5000, headShotBonusDamage = 30, userControlledDamageMultiplier = 2;
    /// The current attack has already struck.
    bool hasHit = true;
    float blockTime = NEVER;

    // Movement.
    float runPower = 50, runModifier = 1.7f;
    float directionFacing = 1, intendedRunDirection = 1;
    float lastRunCommand = 0, lastDirectionChangeTime = 0;
    float stoppingDrag = 0, runningDrag = 0, blockingDrag = 0, staticDrag = 10;
    /// The scale of the skeleton's object, before the depth scale.
    Vec2 originalScale{1};
    bool isGarrisoned = false, isBeingReaped = false;

    // Status effects.
    float burnStartTime = NEVER, burnLastBurn = NEVER, slowStartTime = NEVER, freezeStartTime = NEVER;
    bool hasBeenSlowed = false, hasBeenFrozen = false;
    float freezeTimeScale = 1;
    int poisonPerPeriod = 0;
    float poisonTimePeriod = 2, lastPoisonTime = 0, timeStunnedTill = 0;
    int lifeStealed = 0;

    // Animation.
    Animations runAnimations, runWhileBlockingAnimations, standAnimations, standWhileBlockingAnimations;
    Animations attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations;
    Animations deathAnimations, blockAnimations, idleAnimations, fallAnimations;
    Animations headShotDeathAnimations{"Death-Headshot"};
    Animations headShotSpearDeathAnimations{"Death-Headshot-Voridada-Spear", "Death-Headshot-Spear"};
    std::string headShotFrontDeathAnimation = "Death-Headshot-Forward";
    std::string headShotSpearFrontDeathAnimation = "Death-Headshot-Forward-Spear";
    std::string neutralAnimationAfterBlocking, unitSelectedAnimation = "Control-Unit1";
    float idleAnimationChance = 0.0001f, idleAnimationGapTime = 8, lastIdleAnimationPlayTime = 0;
    const Animation* basicRunWithOnlyArms = nullptr;

    // Parts, found at the first initialisation. Statues and barricades have none of them.
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<Renderer> skeletonRenderer;
    Ref<Body> rigidbody2d;
    Ref<Collider> collider2d, boxCollider2d;

    // Sound groups.
    std::string spawnSound = "Spawn"_sound, deathSound = "Death"_sound, headShotDeathSound, painSound = "Pain"_sound;
    std::string impactSound = "ImpactGeneric"_sound, strikeSound = "StrikeGeneric"_sound,
                blockSound = "BlockGeneric"_sound;

    // Looks.
    std::string skin, enemySkin;
    /// The player's equipped skin on the player's side, the default one on the other; none before `Init`.
    const Brindak::Skin* currentSkin = nullptr;
    std::string slot_helm, slot_weapon, slot_arrow1, slot_bag, slot_quiver;

    // Queries (unit.cpp).
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    bool IsMilitaryUnit() const { return type != Type::MINER && type != Type::STATUE; }
    /// A statue or a barricade.
    bool IsStructure() const { return type == Type::STATUE || type == Type::BARRICADE; }
    bool IsDead() const { return health <= 0; }
    bool IsZombie() const { return isZombie; }
    /// Ordered into the castle, not steered by the player, and behind its own wall.
    bool IsGarrisoned() const;
    bool IsStunned() const { return Time::Now() < timeStunnedTill; }
    bool IsFrozen() const { return hasBeenFrozen; }
    bool IsSlowed() const { return hasBeenSlowed; }
    bool IsBurnt() const { return Time::Now() - burnStartTime < BURN_PERIOD; }
    bool IsPoisoned() const { return poisonPerPeriod > 0; }
    bool IsBeingDamaged() const;
    bool IsBeingReaped() const { return isBeingReaped; }
    void SetIsBeingReaped(bool value) { isBeingReaped = value; }
    bool IsOnPlayerSide() const;
    bool IsOnComputerSide() const;
    /// It is `UserInterface::UnitSelected`.
    bool IsSteeredByPlayer() const;
    /// It is its own side's `Team::UnitSelected`: the player's, or a persona's.
    bool IsSteeredByItsSide() const;
    /// `currentSkin`, or the player's equipped skin for a template or a copy that is not yet initialised.
    const Brindak::Skin& GetCurrentSkin() const;
    /// The gold price, with the discounts of the player's skin and avatar when it is the player who buys.
    int GetCost(bool isOwnedByUser) const;
    /// The bounds of what is drawn of it.
    virtual Box RendererBounds() const;

    // Life cycle (unit_life.cpp).
    /// Makes a pooled copy a fighter of `newTeam`, which is none only for a barricade.
    virtual void Init(Team* newTeam);
    virtual void Kill(bool isHeadShot = false, int dir = 1, bool isSpearHeadShot = false);
    void RemoveWithoutKilling();
    /// Moves the unit and sets its depth from its y.
    void SetPosition(Vec3 position);
    void SetMultipliers(float healthFactor, float damageFactor);
    void Garrison() { isGarrisoned = true; }
    void UnGarrison() { isGarrisoned = false; }
    void Heal(int amount, bool canCure = false, bool isLifeSteal = false);
    void AddLifeSteal(int amount) { lifeStealed += amount; }
    void ApplyLifeSteal();
    virtual bool MustRunAtFullTimeScale() const { return IsDead() || IsFalling(); }
    virtual void UpdateDrag();

    // Looks (unit_looks.cpp).
    /// Puts on `enemySkin` for the computer's side when there is one, else `skin` when there is one.
    void ApplySkeletonSkin(const Team& side);
    virtual void SetToSetupPose();
    virtual void SetSlots(SkeletonAnimation& skeleton);
    /// An empty attachment name leaves the slot as it is.
    virtual void SetSlot(SkeletonAnimation& skeleton, std::string_view slot, std::string_view attachment);
    virtual void SetSlot(SkeletonGraphic& skeleton, std::string_view slot, std::string_view attachment);
    virtual void SetSlotsFromCampaignData(SkeletonAnimation& /*skeleton*/) {}
    virtual void SetSlotsForSkinSelect(SkeletonGraphic& /*skeleton*/, const Brindak::Skin& /*skin*/, int /*level*/) {}
    void SetCustomSlots(const Level::UnitOverrides& overrides);
    void SetStar(bool isSelected);
    /// The sound, ring and gesture with which it answers the player's taking control.
    void SelectedUnit();
    virtual void CreateHealthBar();
    virtual void UpdateHealthBar();
    /// The point over its chest at which numbers and words about it appear.
    Vec3 FloatingTextPosition() const;
    /// Shows a word such as "Resist"_tick over the unit, translated.
    void ShowBlockTick(std::string_view term);
    /// Deactivates every projectile that sticks in it.
    void RemoveAllArrows();

    // Moves (unit_moves.cpp).
    virtual void Run(float x, float y, bool shouldFaceDirection = true);
    void BaseRun(float x, float y, bool shouldFaceDirection = true);
    virtual bool CanRun() const;
    virtual float GetRunModifier() const { return runModifier; }
    void FaceDirection(int direction);
    virtual bool CanAttack() const;
    virtual void Attack();
    virtual void ReleaseAttack() {}
    /// The speed of its attack animations: faster for the player's steered unit with that perk.
    float AttackSpeed() const;
    void Block();
    virtual bool CanBlockAttack() const;
    bool IsBlocking() const;
    virtual void Mine() {}
    /// True when the unit has used this frame's input itself.
    virtual bool UpdatePlayerInterface() { return false; }

    // Animation (unit_animation.cpp).
    /// Returns the entry that it set; none when that animation already plays at that speed or the name is empty,
    /// which clears the track.
    TrackEntry* PlayAnimation(std::string_view animation, bool loop, float timeScale = 1, int track = BODY_TRACK,
                              bool playAfter = false);
    /// One of the names at random; an empty name from an empty list.
    static const std::string& PickOne(const Animations& animations);
    /// What a track plays; none when it is empty or there is no skeleton.
    TrackEntry* Track(int track = BODY_TRACK) const;
    bool IsPlaying(std::string_view animation, int track = BODY_TRACK) const;
    bool IsPlaying(const Animations& animations, int track = BODY_TRACK) const;
    /// Whether the body track is before this share of its animation; false when it is empty.
    bool IsBefore(float share) const;
    /// The body track plays one of the three lists of attacks, at any point of it.
    bool IsInAttackAnimation() const;
    virtual bool IsAttacking(bool checkIfCloseToFinishing = false) const;
    virtual bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const;
    virtual bool IsAttackingWhileBlocking() const;
    /// It plays a run animation. Whether the behaviour is live is `Component::IsRunning`, which this hides.
    bool IsRunning() const;
    bool IsInStandAnimation() const { return IsPlaying(standAnimations); }
    bool IsInIdle() const;
    bool IsInUnitSelectAnimation() const;
    bool IsInBlockAnimation() const;
    bool IsFalling() const;
    const Animations& StandAnimations() const { return standAnimations; }
    const Animations& DeathAnimations() const { return deathAnimations; }
    void SetDeathAnimations(Animations animations) { deathAnimations = std::move(animations); }

    // Blows (unit_damage.cpp).
    virtual void Hit();
    /// Strikes whoever is in reach ahead, and returns that unit or none.
    virtual Unit* HitWithDamage(float damage);
    Unit* FindTargetHit() const;
    virtual void SplashDamage(Vec3 position, float amount, Unit* targetHit);
    /// Shoves `target` away from this unit with `attackPushPower`, if it can be pushed.
    void Push(Unit& target) const;
    virtual bool CanBePushed() const { return true; }
    virtual bool CanReceiveReflectDamage() const { return true; }
    /// `direction` is the way that the blow travels: +1, -1, or 0 for poison.
    virtual void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false,
                        bool isBlockable = true, DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL);

    // Status effects (unit_status.cpp).
    virtual void Poison(int amount);
    virtual void Burn();
    virtual void Slow();
    virtual void UpdateSlow();
    virtual float GetSlowTimeScale() const { return 0.75f; }
    virtual void Freeze();
    virtual void Stun(float t, bool shouldFall);

protected:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    /// Runs home, cheers or stands still when the level says so; true when that is all it does this frame.
    bool EndOfGameAnimationUpdate();
    /// The drag while it is being thrown; none once it is no longer falling.
    std::optional<float> FallingDrag() const;
    /// The drag while it is not being told to run; none while it is.
    std::optional<float> RestingDrag() const;
    /// Blocking, with a drag of its own for that.
    bool HasBlockingDrag() const { return blockingDrag != 0 && IsBlocking(); }
    /// The drag of a fall, a stun or a rest, and otherwise `movingDrag`.
    float DragOr(float movingDrag) const;
    /// Turns to the behaviour's target at once, unless the player steers.
    void TurnToTarget();
    void UpdateDepth();
    void PlayStand();
    void PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot);
    /// Makes the bar as a hidden child at a point of the world; `scale` multiplies that of the template.
    HealthBar& AttachHealthBar(Vec2 position, float scale);
    /// A bar that has just come up shows the health at once; one that was up eases towards it.
    void ShowHealthBar(bool isShown);
    /// Adds a problem unless the skeleton has these animations.
    void CheckAnimations(Problems& problems, std::string_view field, const Animations& names) const;
    /// Adds a problem unless each of these animations has the event between two shares of its length.
    void CheckEvent(Problems& problems, const Animations& names, std::string_view event, float from, float to) const;
    /// The checks of the attack lists; a kind whose attacks follow other rules replaces them.
    virtual void CheckAttacks(Problems& problems) const;

private:
    bool IsHugeGiant() const { return type == Type::GIANT_BOSS || type == Type::GIANT_LEADER; }
    void FindParts();
    void LeaveTheField();
    void KeepInFrontOfOwnWall();
    void KeepShortOfEnemyWall();
    void KeepOutOfBarricades();
    void StopAt(float x);
    void Regenerate();
    void HealInGarrison();
    void RunHome();
    void Cheer();
    void UpdateBoundsAndDrag();

    void UpdateAnimation();
    void HoldBlock();
    void LowerBlock();
    void UpdateFacing();
    void UpdateBodyTrack();
    void MaybeStartIdle();
    TrackEntry* PlayRun();
    void StartBlockFromCurrentPose();
    void HandleEvent(const SkeletonEvent& event);
    void SlamGround();
    void PlayEventSound(const SkeletonEvent& event);

    void PlayHitSounds(const Unit* inflictor);
    float ApplyBlowFactors(float amount, float direction, const Unit* inflictor, bool isHeadShot) const;
    void ShowHit(float amount, float direction, const Unit* inflictor, DAMAGE_TYPE damageType);
    float ApplyOwnFactors(float amount) const;
    void Reflect(float amount, float direction, Unit& inflictor) const;
    void SufferPerksOf(const Unit& inflictor);
    void StealLife(float damageDealt);

    void UpdateBurn();
    void UpdateFreeze();
    void UpdatePoison();

    /// Over the feet, for a figure at scale 1.
    float healthBarHeight = 0;
    std::vector<Ref<Unit>> targetsToHitWithSplash;
};

/// A word that springs up over a unit, which the check lays out in the effect that shows it:
/// `ShowBlockTick("Block"_tick)`.
extern const NeededName::Kind TICK;

ENGINE_NAME_LITERAL(tick, TICK)

}  // namespace game
