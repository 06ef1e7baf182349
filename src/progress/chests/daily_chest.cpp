/*
 * Runs a timed chest that cycles through WAITING, READY, UNLOCKING, COLLECT and back to WAITING.
 * UpdateState makes the two steps that depend on the clock; the player makes the other two through
 * StartUnlocking and Collect. The store keeps the moments at which the waits began, not a
 * countdown, so time goes on passing while the game is closed. OnStart loads the data, and OnFrame
 * then advances the state before it shows the matching panel and timer.
 */
#include "progress/chests/daily_chest.h"

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/popups/awarded_chest_popup.h"
#include "progress/shop/shop_data.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Date = DailyChest::Date;
using Duration = DailyChest::Duration;
using Data = DailyChest::DailyChestData;
using State = Data::DAILY_CHEST_STATE;
using Seconds = std::chrono::duration<double>;

// The leading space belongs to the term, as the text is joined straight onto the time: "5 Hours
// until Chest unlocked".
constexpr const char* UNLOCKING_TERM = " until Chest unlocked"_term;
constexpr const char* WAITING_TERM = " until next Chest available"_term;
// These keys name saved data: after a rename, old saves would count as absent and take the
// defaults in Load.
constexpr const char* OPENED_KEY = "hasBeenOpened";
constexpr const char* STATE_KEY = "currentState";
constexpr const char* LAST_UNLOCK_KEY = "timeOfLastUnlock";
constexpr const char* STARTED_KEY = "timeStartedUnlocking";
constexpr Seconds TIME_BOUGHT_BY_A_GEM = 10s;

// A stored date counts from the year 1 in its low 62 bits; the next bit says that it is UTC.
constexpr Date FIRST_DATE = std::chrono::sys_days(1y / 1 / 1), END_OF_DATES = std::chrono::sys_days(10000y / 1 / 1);
constexpr std::int64_t UTC_MARK = std::int64_t{1} << 62;

Date Now() {
    return Date(std::chrono::duration_cast<Duration>(Seconds(WallClock::UtcSeconds())));
}

/// Far enough back for either wait to be over.
Date LongAgo() {
    // Two days exceed both the 6 and the 12 hours, so either time left comes out negative.
    return Now() - std::chrono::days(2);
}

std::string DateText(Date date) {
    return std::to_string((date - FIRST_DATE).count() | UTC_MARK);
}

Date ReadDate(const char* key) {
    const auto binary = ParseInteger<std::int64_t>(Store::GetString(key));
    // The mask drops the mark before the count is added to the year 1. Text that is no integer
    // becomes END_OF_DATES, so the next line treats it like a date that is too late.
    const Date date = binary ? FIRST_DATE + Duration(*binary & (UTC_MARK - 1)) : END_OF_DATES;
    return date < END_OF_DATES ? date : LongAgo();
}

/// A term stands for its own text where a language lacks one.
std::string TextOrTerm(std::string_view language, std::string_view term) {
    std::string text = Translations::GetIn(language, term);
    return text.empty() ? std::string(term) : text;
}

std::string TimeLeftText(Duration left, std::string_view until, std::string_view language) {
    return DailyChest::FormatTimeSpan(left, language) + TextOrTerm(language, until);
}

}  // namespace

ENGINE_REGISTER(DailyChest);

Data Data::Load() {
    // With an empty store the state is WAITING and the last unlock two days ago: 12 - 48 leaves
    // -36 hours, and the first UpdateState makes the chest READY.
    const Data data{.timeOfLastUnlock = ReadDate(LAST_UNLOCK_KEY),
                    .timeStartedUnlocking = ReadDate(STARTED_KEY),
                    .hasBeenOpened = Store::GetFlag(OPENED_KEY, true),
                    .currentState = EnumFromName<State>(Store::GetString(STATE_KEY)).value_or(State::WAITING)};
    Log::Debug("{} {}", DateText(data.timeOfLastUnlock), DateText(data.timeStartedUnlocking));
    return data;
}

void Data::Save() const {
    Store::SetFlag(OPENED_KEY, hasBeenOpened);
    Store::SetString(STATE_KEY, EnumName(currentState));
    Store::SetString(LAST_UNLOCK_KEY, DateText(timeOfLastUnlock));
    Store::SetString(STARTED_KEY, DateText(timeStartedUnlocking));
    Store::Flush();
}

void Data::UpdateState() {
    // One call makes at most one step, and exactly zero time left still counts as waiting.
    if (currentState == State::WAITING && TimeLeftToWait() < 0s) {
        Log::Debug("Chest now ready");
        currentState = State::READY;
    } else if (currentState == State::UNLOCKING && TimeLeftToUnlock() < 0s) {
        Log::Debug("Chest now ready to collect");
        currentState = State::COLLECT;
    }
    Save();
}

// More than a getter: it advances the state and writes to the store, so OnFrame does both each
// time it runs.
State Data::GetCurrentState() {
    UpdateState();
    return currentState;
}

Duration Data::TimeLeftToWait() const {
    return timeOfLastUnlock + TIME_UNTIL_NEXT - Now();
}

Duration Data::TimeLeftToUnlock() const {
    return timeStartedUnlocking + TIME_TO_UNLOCK - Now();
}

int Data::GetGemCostToSkip() const {
    // Seconds holds a double, so the division keeps its fraction for the ceil: 25 seconds left
    // cost 3 gems, the full 6 hours 2160. Once the wait is over the result can be negative, which
    // the clamp turns into 0.
    const double cost = std::ceil(TimeLeftToUnlock() / TIME_BOUGHT_BY_A_GEM);
    return static_cast<int>(Clamp<double>(cost, 0, std::numeric_limits<int>::max()));
}

void Data::StartUnlocking() {
    if (currentState != State::READY) return;
    timeStartedUnlocking = Now();
    currentState = State::UNLOCKING;
    Save();
}

void Data::SkipUnlocking() {
    if (currentState != State::UNLOCKING) return;
    // Taken before the start time moves back, after which the price would be 0.
    const int cost = GetGemCostToSkip();
    ShopData::Load();
    if (ShopData::gems < cost) return;
    ShopData::SpendGems(cost);
    // The state stays UNLOCKING here; the next UpdateState finds the wait over and turns it to
    // COLLECT.
    timeStartedUnlocking = LongAgo();
    Save();
}

void Data::Collect() {
    if (currentState != State::COLLECT) return;
    currentState = State::WAITING;
    hasBeenOpened = true;
    // The 12 hours to the next chest run from the collecting, not from the end of the unlocking.
    timeOfLastUnlock = Now();
    ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, 1, false);
    AwardedChestPopup::AwardedChest(false);
    Save();
}

void DailyChest::Describe(Schema<DailyChest>& schema) {
    schema.Field("timeUntilNextAvailableChest", &DailyChest::timeUntilNextAvailableChest)
        .Field("startUnlockingChest", &DailyChest::startUnlockingChest)
        .Field("unlockingChest", &DailyChest::unlockingChest)
        .Field("collect", &DailyChest::collect)
        .Field("gemCostToSkip", &DailyChest::gemCostToSkip)
        .Field("timeLeftToWait", &DailyChest::timeLeftToWait)
        .Field("unlockTimerBar", &DailyChest::unlockTimerBar)
        .Operation("StartUnlocking", &DailyChest::StartUnlocking)
        .Operation("SkipUnlocking", &DailyChest::SkipUnlocking)
        .Operation("Collect", &DailyChest::Collect);
}

void DailyChest::OnStart() {
    dailyChestData = Data::Load();
}

void DailyChest::OnFrame() {
    const State state = dailyChestData.GetCurrentState();
    timeUntilNextAvailableChest->SetActive(state == State::WAITING);
    startUnlockingChest->SetActive(state == State::READY);
    unlockingChest->SetActive(state == State::UNLOCKING);
    collect->SetActive(state == State::COLLECT);
    // Two of the panels share it, so it stands in neither.
    timeLeftToWait->GetObject().SetActive(state == State::WAITING || state == State::UNLOCKING);

    if (state == State::UNLOCKING) {
        const Duration left = dailyChestData.TimeLeftToUnlock();
        gemCostToSkip->SetText(std::to_string(dailyChestData.GetGemCostToSkip()));
        ShowTimeLeft(left, UNLOCKING_TERM);
        // Without the conversion to Seconds this would be an integer division, giving 0 for
        // anything under 6 hours. With 90 minutes left the bar is a quarter full. The clamp covers
        // a clock that passes the end just after the state was read.
        unlockTimerBar->fillAmount = Clamp01(static_cast<float>(Seconds(left) / TIME_TO_UNLOCK));
    } else if (state == State::WAITING) {
        ShowTimeLeft(dailyChestData.TimeLeftToWait(), WAITING_TERM);
    }
}

void DailyChest::ShowTimeLeft(Duration left, std::string_view until) {
    timeLeftToWait->SetText(TimeLeftText(left, until, Translations::LanguageCode()));
}

void DailyChest::Check(Problems& problems) const {
    if (!timeLeftToWait) return;
    // The hours less a moment, and the last hour's minutes.
    const std::pair<const char*, Duration> waits[] = {{UNLOCKING_TERM, TIME_TO_UNLOCK - 1min},
                                                      {WAITING_TERM, TIME_UNTIL_NEXT - 1min},
                                                      {UNLOCKING_TERM, 59min},
                                                      {WAITING_TERM, 59min}};
    // Hours are rounded down, so a minute less than 6 and 12 hours shows as 5 and 11.
    for (const auto& [until, left] : waits) {
        timeLeftToWait->CheckTexts(problems, fmt::format("the longest wait \"{}\"", until),
                                   [left, until](std::string_view code) { return TimeLeftText(left, until, code); });
    }
}

std::string DailyChest::FormatTimeSpan(Duration duration, std::string_view language) {
    // Whole days are dropped and the rest is rounded down: 5 h 59 min gives 5 hours, and 30
    // seconds give 0 minutes.
    const auto hours = duration % std::chrono::days(1) / 1h;
    if (hours > 0) return fmt::format("{}{}", hours, TextOrTerm(language, " Hours"_term));
    return fmt::format("{}{}", duration % 1h / 1min, TextOrTerm(language, " Minutes"_term));
}

}  // namespace game
