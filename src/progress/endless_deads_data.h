#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/units/unit_type.h"
#include "match/levels/level_name.h"

namespace game {

/// The run of the endless night mode. Every value is a key of the store, read and written on each access.
class EndlessDeadsData {
public:
    /// The template under "Levels/" that plays a night.
    static constexpr const char* LEVEL_NAME = "Endless Deads/EndlessDeads"_level;
    /// The night that the content check lays out the mode's texts with: two figures, as after a long run.
    static constexpr int WIDEST_NIGHT = 99;

    /// The surviving army, and the health that each unit has lost. As read, the two lists are equally long.
    struct Units {
        std::vector<UnitType> units;
        std::vector<float> healthLoss;
    };
    struct UnitsSeen {
        std::vector<UnitType> units;
    };

    /// The undead that are announced when first met in a run.
    static constexpr std::array unitsToCheckFor{
        UnitType::ZOMBIE,      UnitType::ZOMBIE_RISER, UnitType::ZOMBIE_THROWER, UnitType::ZOMBIE_RUNNER,
        UnitType::ZOMBIE_TANK, UnitType::ZOMBIE_VOSS,  UnitType::ZOMBIE_LEADER,  UnitType::ZOMBIE_TANK_LEADER};
    /// The nights of the run that was closed last.
    static inline int daysSurvivedInLastRun = 0;

    /// The index of the night to play next.
    static int _currentDay();
    /// Unlocks the achievements for that many nights.
    static void SetCurrentDay(int day);
    static int _gold();
    static void SetGold(int gold);
    static float _statueHealthLost();
    static void SetStatueHealthLost(float health);
    static bool _hasBarricade();
    static void SetHasBarricade(bool hasBarricade);
    static Units _units();
    static void SetUnits(const Units& survivors);
    /// The undead that have been put into a wave of this run.
    static std::vector<UnitType> _unitsSeen();
    static void SetUnitsSeen(const UnitsSeen& seen);
    static int _bestDaysSurvived();
    static void SetBestDaysSurvived(int days);
    static int _zombiesKilled();
    static void SetZombiesKilled(int count);
    static int _totalZombiesKilled();
    /// Unlocks the achievements for that many kills.
    static void SetTotalZombiesKilled(int count);

    /// The key of the flag that says that this kind has been announced in this run.
    static std::string DiscoveredKey(UnitType type);
    static void SeenUnit(UnitType type);

    static void SwitchToEndlessDeadsMode();
    /// Closes the stored run and starts a new one.
    static void StartNewEndlessDeadsCampaign();
    /// Reports the run's result.
    static void Finish();
    /// Moves on a night without unlocking anything.
    static void ProgressToNextDay();
};

}  // namespace game
