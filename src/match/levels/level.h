#pragma once

#include <memory>

#include "battle/personality_type.h"
#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

class Personality;
class Team;
class TeamAi;
class Unit;

/// Describes one battle, and runs its commanders, reinforcements, win condition and tips. Other kinds extend it.
class Level : public Behaviour {
public:
    ENGINE_MEMBER_ENUM(GAME_TYPE, CAMPAIGN, TOURNAMENT, ENDLESS_DEADS);
    ENGINE_MEMBER_ENUM(LEVEL_TYPE, STANDARD, DEFENCE, ATTACK, ARENA, LAST_MAN_STANDING);
    ENGINE_MEMBER_ENUM(GOLD_DISTRIBUTION_TYPE, STANDARD, NONE, GOLD_RUSH, LIMITED);

    /// How the computer's units of one kind differ from their template.
    struct UnitOverrides {
        static void Describe(Schema<UnitOverrides>& schema);

        UnitType unit = UnitType::MINION;
        std::string slot_helm, slot_weapon, slot_quiver, slot_bag, slot_arrow;
        float damageMultiplier = 1;
        float healthMultiplier = 1;
        float minerBagSizeMultiplier = 1;
        float minerMiningRateMultiplier = 1;
    };

    /// How many units of a kind the commander keeps.
    struct AiBuildTarget {
        static void Describe(Schema<AiBuildTarget>& schema);

        UnitType unitType = UnitType::MINION;
        int numberOfUnit = 0;
    };

    /// Reinforcements for the computer, due at a time on the spawn-group clock.
    struct SpawnGroup {
        static void Describe(Schema<SpawnGroup>& schema);

        bool hasSpawned = false;
        float time = 0;
        std::vector<UnitType> units;
    };

    /// What one side brings to the battle.
    struct TeamVariables {
        static void Describe(Schema<TeamVariables>& schema);

        /// The statue's template.
        Ref<Object> statue;
        int statueHealth = 0;
        int startingGold = 0;
        int aiAttackMilitaryPopulationTarget = 0;
        /// The kinds that the side may build.
        std::vector<UnitType> unitTypes;
        std::vector<UnitType> startingUnits;
        std::vector<UnitOverrides> customUnits;
        std::vector<AiBuildTarget> buildTargets;
        std::vector<SpawnGroup> spawnGroups;
    };

    static constexpr int MINER_BUILD_TARGET = 5;
    static constexpr int ZUDIREDUVE_BUILD_TARGET = 3;
    static constexpr int DERODARE_BUILD_TARGET = 3;
    static constexpr int VORIDADA_BUILD_TARGET = 3;
    static constexpr int GIANT_BUILD_TARGET = 3;
    static constexpr int RAZEREVA_BUILD_TARGET = 3;

    static inline Ref<Level> instance;

    static void Describe(Schema<Level>& schema);
    Level();
    ~Level() override;

    /// Terms: the scroll's title, story and objective, the defeat screen's tip and the win screen's message.
    std::string title, description, toWin, tip, winMessage;
    LEVEL_TYPE levelType = LEVEL_TYPE::STANDARD;
    GOLD_DISTRIBUTION_TYPE goldDistrubtionType = GOLD_DISTRIBUTION_TYPE::STANDARD;
    TeamVariables friendlyTeam, enemyTeam;
    std::unique_ptr<TeamAi> enemyAi, friendlyAi;
    const AudioClip* backgroundMusic = nullptr;
    Ref<Object> backgroundPrefab, middlegroundPrefab, foregroundPrefab;
    /// The head of each build queue finishes on the next step.
    bool isDebugLevel = false;
    /// Build queues count down five times as fast.
    bool hasInstantBuild = false;
    float spawnGroupTimer = 0;
    bool pauseSpawnGroups = false;
    /// A scripted lesson is running, so no stance tips are shown.
    bool isInRailsTutorial = false;
    /// The term of the message shown last.
    std::string currentMessage;
    Ref<Personality> personality;
    float castleHealthPercentageToSpawnDesperationSpawnGroup = 0.3f;
    /// The computer's last reinforcement.
    SpawnGroup desperationSpawnGroup;
    Box foregroundBounds, middlegroundBounds;
    /// The range of x that the middle ground slides through.
    Box middlegroundMovingArea;
    Ref<Object> backgroundObject, middlegroundObject, foregroundObject;
    /// Replaces the picture on the sword fighter's build button.
    const Sprite* clubManSprite = nullptr;
    bool hasBarricades = false;

    /// Becomes the current level, and makes the landscape, the statues and the walls.
    void LoadLevel();
    /// How many units of a kind the side's commander keeps.
    static int GetTeamAiBuildTargetForUnit(const Team& team, UnitType type);
    bool IsPersonalityType(PersonalityType type) const;
    static bool ShouldUnitBeDepressedForLosing(const Unit& unit);
    /// Whether the screen is large enough for art of double size.
    static bool ShouldLoadRetina();

    virtual GAME_TYPE GetGameType() const;
    virtual bool ShouldRunHome(const Unit& unit) const;
    virtual bool ShouldUnitCheer(const Unit& unit) const;
    virtual bool ShouldUnitStandStill(const Unit& unit) const;
    virtual void LoadBackground();
    virtual void DestroyBackground();
    /// Starts the computer's commander and hands out the starting gold.
    virtual void LoadAi();
    /// Pans the camera to the fallen statue.
    virtual void EndOfGameCheeringAndStatueFall();
    virtual void UpdateSpawnGroups();
    virtual void UpdateWinCondition();

    /// Shows the term's text in the message box, unless it is the one shown last. With a mouse and keys, the term's
    /// "_keys" wording is shown instead where there is one.
    void ShowTutorialMessage(const std::string& key);
    /// Lays out in the box every message that the code names, in each of its wordings, and every tournament match's
    /// word with its gift of gold.
    static void CheckMessageBox(Problems& problems, const Object& box);
    void HideTutorialMessage();
    void DelayedHideTutorialMessage();
    void ShowAttackTip();
    void ShowDefendTip();
    void ShowReinforcementsTip();
    void ShowPoisonTip();
    void HideTips();
    /// Locks and unlocks the stance toggles, the build buttons and the power bar's toggle.
    static void DisableAllInteractions();
    static void EnableAllInteractions();

    /// Eases the camera a tenth of the way to this x.
    static void FixCameraToPosition(float targetX);
    void UpdateBackgroundParallax();

    void Check(Problems& problems) const override;

protected:
    /// An override calls this first.
    void OnFrame() override;
    void OnLateFrame() override;

    /// Builds the group's units for the computer and marks it as spawned.
    static void Release(SpawnGroup& group);

private:
    void PlaceStatuesAndWalls();
    void CheckLandscape(Problems& problems) const;
    void LoadSky();
    void LoadForeground();
    void LoadMiddleground();
    void CheckForStanceTips();
    void ShowTip(const std::string& key, const Component* pointedAt);
};

/// A term that the code shows in the message box, which the game's check lays out there with its "_keys" wording:
/// `ShowTutorialMessage("tip_poison"_message)`.
extern const NeededName::Kind MESSAGE;

ENGINE_NAME_LITERAL(message, MESSAGE)

}  // namespace game
