#pragma once

#include "battle/personality_type.h"
#include "battle/units/unit_type.h"
#include "common/prelude.h"
#include "match/levels/level.h"
#include "progress/shop/shop_data.h"

namespace game {

class Team;
class Unit;

/// A tournament opponent: its additions to the level, and, once live, its taunts, powers and steering of one unit.
class Personality : public Behaviour {
public:
    using Type = PersonalityType;
    using Lines = std::vector<std::string>;
    using Tier = PersonalityTier;
    ENGINE_MEMBER_ENUM(UserControlSkill, LIMITED, USES_IT_BUT_NOT_WELL, PRO);

    struct SpecialAbilityConfig {
        static void Describe(Schema<SpecialAbilityConfig>& schema);

        ShopData::Item spell{};
        float timeToWaitBetweenCasts = 0, lastCastTime = 0;
    };

    static void Describe(Schema<Personality>& schema);
    void Check(Problems& problems) const override;

    Type type{};
    UserControlSkill userControlSkill = UserControlSkill::USES_IT_BUT_NOT_WELL;
    Tier tier = Tier::BOTTOM;
    /// 0 is the easiest, 3 normal, 5 hard, 8 insane, 10 the hardest.
    float rating = 0;
    /// Terms, as are all its lines.
    std::string name, description;
    /// The template that replaces the computer's statue.
    Ref<Object> statue;
    int statueHealth = 0, startingGold = 0, aiAttackMilitaryPopulationTarget = 0;
    std::vector<UnitType> startingUnits;
    std::vector<Level::UnitOverrides> customUnits;
    std::vector<Level::AiBuildTarget> buildTargets;
    std::vector<Level::SpawnGroup> spawnGroups;
    Level::SpawnGroup desperationSpawnGroup;
    Lines startOfBattle, whenUsingGlobalSpells, aiHasAdvantage, aiHasJustLostAFairBitOfStatueHealth, aiWon, aiLost;
    bool hasSaidStartOfBattle = false, hasSaidAiWinning = false, hasSaidAiLosing = false, hasSaidWon = false;
    float timeBetweenUnitSelections = 20, timeOfNextUserControlAction = 5;
    bool wasInPassiveMode = true;
    std::vector<SpecialAbilityConfig> specialAbilities;
    const Sprite *smallProfilePicture = nullptr, *largeProfilePicture = nullptr;

    /// Applies the persona to the computer's side of the level.
    void Init(Level& level);
    /// Shows one of the lines of the kind in the speech bubble. The kind is filed where it is said, whether or not that
    /// line ever runs, so that the bubble's check lays out every kind that play says there.
    template <Lines Personality::*KIND>
    void Say() {
        (void)&SaidInBubble<KIND>::isFiled;
        Say(this->*KIND);
    }
    /// The kinds of line filed by `Say`.
    static const std::vector<Lines Personality::*>& KindsSaidInBubble();

    /// For the content check: lays every persona's lines of the kind out in `shown`.
    static void CheckLinesIn(Problems& problems, const Text& shown, Lines Personality::*kind);

    /// Of the children of `portraits`, leaves only those named after this persona's type.
    void ShowPortraitAmong(const Object& portraits) const;
    void UpdateUserControl();
    /// Notes whether barricades stand on the field; it always answers false.
    bool IsInPassiveMode();
    /// Brings the next pick of a unit forward.
    void RefreshAiTimer();
    void PickAMinerToControl();
    void PickAnAttackingUnitToControl();

protected:
    void OnFrame() override;

private:
    static bool FileSaidInBubble(Lines Personality::*kind);
    template <Lines Personality::*KIND>
    struct SaidInBubble {
        static inline const bool isFiled = Personality::FileSaidInBubble(KIND);
    };

    void Say(const Lines& lines);
    template <Lines Personality::*KIND>
    void SayOnce(bool& hasSaid, bool isDue) {
        if (isDue && !std::exchange(hasSaid, true)) Say<KIND>();
    }
    void Taunt();
    void CastPowers();
    void ControlOneOf(const std::function<bool(const Unit&)>& isEligible);

    std::vector<Ref<Unit>> listOfEligableUnits;
};

/// The persona's speech bubble. It waits behind the battle's message box.
class PersonalityMessage : public Behaviour {
public:
    static void Describe(Schema<PersonalityMessage>& schema);
    /// Lays out in the bubble every line that a persona says in battle.
    static void CheckLines(Problems& problems, const Object& bubble);

    /// Its children are portraits, named after the persona types.
    Ref<Object> personalityImages;
    Ref<Object> contents;
    /// The seconds for which it has shown.
    float t = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
