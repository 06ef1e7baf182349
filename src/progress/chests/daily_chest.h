#pragma once

#include <chrono>

#include "common/prelude.h"

namespace game {

/// The panel of the chest that comes back by the calendar clock.
class DailyChest : public Behaviour {
public:
    /// Saves count time in tenths of a microsecond.
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    /// UTC.
    using Date = std::chrono::sys_time<Duration>;

    static constexpr Duration TIME_TO_UNLOCK = std::chrono::hours(6);
    static constexpr Duration TIME_UNTIL_NEXT = std::chrono::hours(12);

    struct DailyChestData {
        ENGINE_MEMBER_ENUM(DAILY_CHEST_STATE, WAITING, READY, UNLOCKING, COLLECT);

        Date timeOfLastUnlock, timeStartedUnlocking;
        bool hasBeenOpened = true;
        DAILY_CHEST_STATE currentState = DAILY_CHEST_STATE::WAITING;

        /// What is absent or unreadable takes its default, with which a chest is ready at once.
        static DailyChestData Load();
        void Save() const;

        /// Moves on when a wait is over, and saves.
        void UpdateState();
        DAILY_CHEST_STATE GetCurrentState();
        Duration TimeLeftToWait() const;
        Duration TimeLeftToUnlock() const;
        /// One gem for every ten seconds left, or part of them.
        int GetGemCostToSkip() const;

        /// Each acts only in its own state; skipping also needs the gems.
        void StartUnlocking();
        void SkipUnlocking();
        void Collect();
    };

    static void Describe(Schema<DailyChest>& schema);

    /// One for each state, in their order.
    Ref<Object> timeUntilNextAvailableChest, startUnlockingChest, unlockingChest, collect;
    Ref<Text> gemCostToSkip, timeLeftToWait;
    Ref<Image> unlockTimerBar;
    DailyChestData dailyChestData;

    void StartUnlocking() { dailyChestData.StartUnlocking(); }
    void SkipUnlocking() { dailyChestData.SkipUnlocking(); }
    void Collect() { dailyChestData.Collect(); }
    /// The hours of the day's part of it or, without any, the minutes, in the language of that code.
    static std::string FormatTimeSpan(Duration duration, std::string_view language);
    /// Lays out the longest waits, in hours and in minutes.
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowTimeLeft(Duration left, std::string_view until);
};

}  // namespace game
