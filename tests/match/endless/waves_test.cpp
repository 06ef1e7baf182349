/*
 * Checks what the endless nights send: the kinds in a wave and their cost, how many come and when,
 * how strong they are, and where risers appear. The first test is statistical. It plays 26 nights
 * for each of 300 seeds, gathers for each night the kinds met, the greatest variety and the share
 * of waves with Voss, and compares these with the table in Expected. The nights of a seed run in
 * order because the record of kinds seen builds up from one to the next.
 */
#include <set>

#include "support/night_test.h"

namespace game {
namespace {

using WavesTest = NightTest;
using KindSet = std::set<UnitType>;
using enum UnitType;

// The first set is taken by value, so the caller's stays as it was and the sets in Expected can
// each extend an earlier one.
KindSet With(KindSet kinds, const KindSet& more) {
    kinds.insert(more.begin(), more.end());
    return kinds;
}

struct ExpectedNight {
    KindSet kinds;
    /// The most kinds in one wave, apart from Voss and the extras.
    std::size_t mostKinds;
    // Whether plain zombies worth a tenth of the rating in number, rounded up, stand at the end of
    // the wave.
    bool hasExtras;
    // The share of seeds whose wave holds at least one Voss.
    float vossChance;
};

// The kinds are those met over all the seeds together, while a single wave may hold fewer. Days 0
// to 13 have rows of their own. Later days share one answer, with up to 4 kinds before day 20 and
// from then on all 8.
ExpectedNight Expected(int day) {
    const KindSet early{ZOMBIE, ZOMBIE_RISER, ZOMBIE_THROWER};
    const KindSet crawlers = With(early, {ZOMBIE_RISER_CRAWLER}), runners = With(crawlers, {ZOMBIE_RUNNER});
    const KindSet tanks = With(runners, {ZOMBIE_TANK}), all = With(tanks, {ZOMBIE_LEADER, ZOMBIE_TANK_LEADER});
    const ExpectedNight nights[]{{{ZOMBIE}, 1, false, 0},
                                 {early, 1, true, 0},
                                 {crawlers, 1, true, 0},
                                 {crawlers, 4, false, 0},
                                 {{ZOMBIE, ZOMBIE_RUNNER}, 1, true, 0},
                                 {runners, 3, false, 0},
                                 {{ZOMBIE, ZOMBIE_TANK}, 1, true, 0},
                                 {tanks, 3, false, 0},
                                 {tanks, 3, true, 0},
                                 {tanks, 3, false, 1},
                                 {tanks, 3, false, 0.5f},
                                 {all, 4, false, 0.5f},
                                 {all, 4, false, 0.5f},
                                 {all, 3, false, 0.5f}};
    return day < std::ssize(nights) ? nights[day] : ExpectedNight{all, day < 20 ? 4u : 8u, false, 0.5f};
}

std::pair<int, int> RatingRange(int day) {
    if (day < 2) return day == 0 ? std::pair(50, 80) : std::pair(65, 95);
    // The range climbs with integer division and stops at 250. Day 3 gives 80 + 34 = 114 to 81 +
    // 56 = 137, and from day 15 both ends are 250.
    return {std::min(80 + 170 * day / 15, 250), std::min(81 + 170 * (day + 2) / 15, 250)};
}

/// What the rows cost altogether, and the most that rounding each of them down can leave unspent.
std::pair<int, int> CostAndSlack(const EndlessDeads& level, const EndlessDeads::Kinds& wave) {
    int cost = 0, slack = 0;
    for (const EndlessDeads::WaveUnit& row : level.waveUnits) {
        cost += row.value * static_cast<int>(std::ranges::count(wave, row.unitType));
        // A row whose kind is not in the wave adds no cost but still widens the slack, so the
        // slack is an upper bound.
        slack += row.value;
    }
    return {cost, slack};
}

TEST_F(WavesTest, EachNightHasItsKindsAndItsSize) {
    constexpr int SEEDS = 300, NIGHTS = 26;
    const auto& level = *Templates::FindComponent<EndlessDeads>("Levels/Endless Deads/EndlessDeads");
    std::array<KindSet, NIGHTS> met;
    std::array<std::size_t, NIGHTS> mostKinds{};
    std::array<float, NIGHTS> vossShare{};
    for (int seed = 0; seed < SEEDS; ++seed) {
        SeedRandom(seed);
        // Each seed starts as a fresh run; within the seed the record has to carry over, as it
        // decides which kind is new.
        EndlessDeadsData::SetUnitsSeen({});
        for (int day = 0; day < NIGHTS; ++day) {
            SCOPED_TRACE(fmt::format("seed {}, night {}", seed, day));
            const int rating = EndlessDeads::GetWaveRating(day);
            ASSERT_GE(rating, RatingRange(day).first);
            ASSERT_LE(rating, RatingRange(day).second);
            const std::size_t seenBefore = EndlessDeadsData::_unitsSeen().size();
            EndlessDeads::Kinds wave = level.StandardWave(rating, day);
            // The whole wave is recorded here, before the extras and Voss are taken out for the
            // checks below.
            met[day].insert(wave.begin(), wave.end());

            if (Expected(day).hasExtras) {
                // A rating of 73 brings (73 + 9) / 10 = 8 extras. They come on top of what the
                // rating buys, so they are removed before the cost is checked.
                const auto extras = wave.end() - (rating + 9) / 10;
                ASSERT_EQ(KindSet(extras, wave.end()), KindSet{ZOMBIE});
                wave.erase(extras, wave.end());
            }
            if (Expected(day).mostKinds == 1) {
                ASSERT_EQ(EndlessDeadsData::_unitsSeen().size(), seenBefore + 1) << "it brings a new kind";
                const int value = level.GetWaveUnitsFromTypes({wave.front()}).at(0).value;
                // A single kind gets the whole rating and the remainder is lost: at a value of 10,
                // a rating of 95 buys 9.
                ASSERT_EQ(std::ssize(wave), rating / value);
            }
            const auto [cost, slack] = CostAndSlack(level, wave);
            ASSERT_LE(cost, rating);
            // The lower bound is skipped when nothing in the wave is priced by a row.
            if (cost > 0) {
                ASSERT_GT(cost, rating - slack);
            }
            ASSERT_LE(std::ranges::count(wave, ZOMBIE_LEADER), 3);
            ASSERT_LE(std::ranges::count(wave, ZOMBIE_TANK_LEADER), 3);
            ASSERT_LE(std::ranges::count(wave, ZOMBIE_VOSS), 2);
            // The erase returns how many it removed, so two Voss in one wave still count as one
            // wave. It also keeps Voss out of the variety measured next.
            if (std::erase(wave, ZOMBIE_VOSS) > 0) vossShare[day] += 1.f / SEEDS;
            mostKinds[day] = std::max(mostKinds[day], KindSet(wave.begin(), wave.end()).size());
        }
    }
    for (int day = 0; day < NIGHTS; ++day) {
        SCOPED_TRACE(fmt::format("night {}", day));
        const ExpectedNight expected = Expected(day);
        EXPECT_EQ(met[day], expected.vossChance > 0 ? With(expected.kinds, {ZOMBIE_VOSS}) : expected.kinds);
        EXPECT_EQ(mostKinds[day], expected.mostKinds);
        // Over 300 seeds an even chance strays by about 0.03, so 0.1 leaves ample room. A chance
        // of 0 or 1 is certain and needs room only for float rounding.
        EXPECT_NEAR(vossShare[day], expected.vossChance, expected.vossChance == 0.5f ? 0.1f : 0.001f);
    }
}

TEST_F(WavesTest, SomeOfAWaveIsLeftOutAndTheRestComesInTheFirstHalfOfTheNight) {
    StartQuietNight();
    EndlessDeads& night = Night();
    night.currentDay = 0;
    float listed = 0;
    night.numUnitsToSpawn = 0;
    for (int seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        listed += static_cast<float>(night.PickWaveToSpawn(0).size());
        // The same seed is set again so that SpawnWave starts from the same draws as the wave just
        // counted.
        SeedRandom(seed);
        night.SpawnWave(90, 0);
    }
    // Half of the draws drop one entry, and the others take three and a half on average.
    EXPECT_NEAR(static_cast<float>(night.numUnitsToSpawn) / listed, 3.5f / 4.5f, 0.04f);

    OpenNight();
    RunSeconds(5);
    EXPECT_GT(Night().numUnitsToSpawn, 0);
    EXPECT_EQ(Night().numUnitsSpawned, 0) << "the wave waits behind the scroll";
    // The statue has to outlast the undead, because its fall would end the match before the last
    // of them have come.
    Player().statue->health = Player().statue->maxHealth = 1e6f;
    Hud::instance->startOfGameScroll->Close();
    RunSeconds(92.5f);
    EXPECT_EQ(Night().numUnitsSpawned, Night().numUnitsToSpawn);
}

TEST_F(WavesTest, TheUndeadGrowEveryFourNightsFromTheNinth) {
    StartQuietNight();
    // Days count from zero, so the ninth night is day 8. Each step multiplies by 1.5: day 11 is
    // still at 1.5, day 12 has 2.25 and day 16 has 3.375. Even days build a plain zombie and odd
    // ones a riser, so both ways of building are covered.
    for (const auto& [day, strength] : {std::pair{0, 1.f}, {7, 1}, {8, 1.5f}, {11, 1.5f}, {12, 2.25f}, {16, 3.375f}}) {
        Night().currentDay = day;
        const Unit& undead = Night().BuildUnit(day % 2 == 0 ? ZOMBIE : ZOMBIE_RISER);
        EXPECT_FLOAT_EQ(undead.healthMutliplier, strength) << day;
        EXPECT_FLOAT_EQ(undead.damageMultiplier, strength) << day;
    }
}

TEST_F(WavesTest, RisersComeUpInsideTheArmyOrBehindTheFrontButNeverBehindTheWall) {
    StartQuietNight();
    // Only 2 from the wall, the army is close enough that a spread around it would reach behind
    // the wall if it were not held back. The zombie at 0 marks the front for the other case.
    const float armyX = Player().WallX() + 2;
    SpawnDummy(Player(), GIANT, armyX).health = 1e6f;
    SpawnDummy(Computer(), ZOMBIE, 0);
    RunFrames(2);
    // The places are random, so each kind is drawn many times.
    for (int i = 0; i < 30; ++i) {
        const float inside = Night().RiserSpawn(true).X(), outside = Night().RiserSpawn(false).X();
        EXPECT_TRUE(inside >= Player().WallX() && inside < armyX + 6) << inside;
        EXPECT_TRUE(outside >= 0 && outside < 12) << outside;
    }
}

}  // namespace
}  // namespace game
