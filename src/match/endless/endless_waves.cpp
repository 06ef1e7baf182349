// From the number of a night to the undead that come in it.

#include <numeric>

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "match/endless/endless_deads.h"
#include "match/game.h"
#include "progress/endless_deads_data.h"
#include "roster/undead/zombie.h"

namespace game {

namespace {

using enum UnitType;
using Kinds = EndlessDeads::Kinds;

// Each set adds kinds to the one before it.
const Kinds UP_TO_THROWERS = NeededKinds<ZOMBIE, ZOMBIE_RISER, ZOMBIE_THROWER>();
const Kinds UP_TO_CRAWLERS = NeededKinds<ZOMBIE, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER>();
const Kinds UP_TO_RUNNERS = NeededKinds<ZOMBIE, ZOMBIE_RUNNER, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER>();
const Kinds UP_TO_TANKS =
    NeededKinds<ZOMBIE, ZOMBIE_TANK, ZOMBIE_RUNNER, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER>();
const Kinds UP_TO_LEADERS = NeededKinds<ZOMBIE_LEADER, ZOMBIE_TANK_LEADER, ZOMBIE, ZOMBIE_TANK, ZOMBIE_RUNNER,
                                        ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER>();
const Kinds LEADERS = NeededKinds<ZOMBIE_LEADER, ZOMBIE_TANK_LEADER>();

constexpr std::array DAYS_WITH_EXTRAS{1, 2, 4, 6, 8};
constexpr int RATING_PER_EXTRA = 10;
constexpr int FIRST_DAY_OF_VOSS_DRAW = 10, FIRST_DAY_OF_FULL_HORDES = 20;
constexpr float SECOND_LEADER_CHANCE = 0.5f, THIRD_LEADER_CHANCE = 0.3f, SECOND_VOSS_CHANCE = 0.2f;
constexpr float GROUP_CHANCE = 0.5f, LARGEST_GROUP = 6, GROUP_SPREAD_SECONDS = 2;
constexpr int LAST_UNSCALED_DAY = 4;
constexpr float RISE_INSIDE_ARMY_CHANCE = 0.35f, RISE_SPAN = 12;

// The first list is copied and the second put behind it; kinds that are in both stay in twice.
Kinds Joined(Kinds first, const Kinds& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Kinds KindsOfLateNight(int day) {
    // One draw is held against rising limits. On day 15 a draw of 0.25 fails the first and passes
    // the second, which gives two kinds; on day 20 the same draw gives three, and from 0.3 upwards
    // the whole set comes.
    const float draw = Random().Value();
    if (day < FIRST_DAY_OF_FULL_HORDES) {
        return EndlessDeads::PickN(UP_TO_LEADERS, draw < 0.1f ? 1 : draw < 0.3f ? 2 : draw < 0.6f ? 3 : 4);
    }
    return draw < 0.3f ? EndlessDeads::PickN(UP_TO_LEADERS, draw < 0.1f ? 2 : 3) : UP_TO_LEADERS;
}

Kinds KindsOfNight(int day) {
    switch (day) {
        case 0: return {NeededKind<ZOMBIE>()};
        case 1: return EndlessDeads::PickUnseen(UP_TO_THROWERS);
        case 2: return EndlessDeads::PickUnseen(UP_TO_CRAWLERS);
        case 3: return UP_TO_CRAWLERS;
        case 4: return EndlessDeads::PickUnseen(UP_TO_RUNNERS);
        case 5: return EndlessDeads::PickThree(UP_TO_RUNNERS);
        case 6: return EndlessDeads::PickUnseen(UP_TO_TANKS);
        case 7: {
            const Kinds newcomer = EndlessDeads::PickUnseen(UP_TO_TANKS);
            // The two picks are independent, so the newcomer can be in the list twice. That
            // doesn't double its share, because GetWaveUnitsFromTypes yields each row of the table
            // at most once.
            return Joined(newcomer, EndlessDeads::PickTwo(UP_TO_TANKS));
        }
        case 8:
        case 10: return EndlessDeads::PickThree(UP_TO_TANKS);
        // ZOMBIE_VOSS is added by hand here because the random draw for it in StandardWave starts
        // one day later, so the two can't add it twice.
        case 9: return Joined(EndlessDeads::PickThree(UP_TO_TANKS), {NeededKind<ZOMBIE_VOSS>()});
        case 11: {
            const Kinds followers = EndlessDeads::PickThree(UP_TO_TANKS);
            return Joined(followers, EndlessDeads::PickUnseen(LEADERS));
        }
        case 12: return EndlessDeads::PickFour(UP_TO_LEADERS);
        case 13: return EndlessDeads::PickThree(UP_TO_LEADERS);
        default: return KindsOfLateNight(day);
    }
}

int NumberOfLeaders() {
    // The second chance counts within the first: one leader in 50% of cases, two in 35% and three
    // in 15%.
    if (!Random().Chance(SECOND_LEADER_CHANCE)) return 1;
    return Random().Chance(THIRD_LEADER_CHANCE) ? 3 : 2;
}

/// When a group that this kind heads sets out, as a share of the wave's time.
float GroupTime(UnitType first) {
    const float draw = Random().Value();
    // With a wave time of 60 seconds, a leader's group starts between 0 and 15, a riser's between
    // 0 and 45, a runner's between 15 and 60, and one headed by another kind anywhere in the 60.
    if (IsLeaderKind(first)) return draw * 0.25f;
    if (first == ZOMBIE_RISER) return draw * 0.75f;
    return first == ZOMBIE_RUNNER ? 0.25f + draw * 0.75f : draw;
}

}  // namespace

int EndlessDeads::GetWaveRating(int day) {
    // From day 2 on the rating climbs from 80 towards 250. Day 5 with a draw of 0 gives 80 + 170 *
    // 5 / 15, rounded up to 137; from day 15 the clamp holds it at 250 whatever the draw.
    const float draw = Random().Value();
    const float rating = day == 0   ? 50 + 30 * draw
                         : day == 1 ? 65 + 30 * draw
                                    : 80 + 170 * Clamp01((2 * draw + static_cast<float>(day)) / 15);
    return static_cast<int>(std::ceil(rating));
}

Kinds EndlessDeads::PickWaveToSpawn(int day) const {
    return StandardWave(GetWaveRating(day), day);
}

Kinds EndlessDeads::StandardWave(int rating, int day) const {
    Kinds kinds = KindsOfNight(day);
    if (day >= FIRST_DAY_OF_VOSS_DRAW && Random().Value() > 0.5f) kinds.push_back(ZOMBIE_VOSS);
    return BuildWave(rating, kinds, std::ranges::count(DAYS_WITH_EXTRAS, day) > 0);
}

Kinds EndlessDeads::PickUnseen(const Kinds& types) {
    // Works on a copy, since the kinds seen before are struck from it. Once none is left the pick
    // falls back to the full list, so a list with entries still yields one kind.
    Kinds unseen = types;
    for (const UnitType seen : EndlessDeadsData::_unitsSeen()) {
        if (const auto found = std::ranges::find(unseen, seen); found != unseen.end()) unseen.erase(found);
    }
    return PickOne(unseen.empty() ? types : unseen);
}

// The list comes by value because each drawn kind is taken out of it, which rules out drawing the
// same entry twice. If n exceeds its length, the result is just shorter.
Kinds EndlessDeads::PickN(Kinds types, int n) {
    Kinds picked;
    while (std::ssize(picked) < n && !types.empty()) {
        const auto drawn = types.begin() + Random().Range(0, static_cast<int>(types.size()));
        picked.push_back(*drawn);
        types.erase(drawn);
    }
    return picked;
}

// Leaders and ZOMBIE_VOSS get their numbers by chance and cost nothing of the rating; the other
// kinds share the rating by random weights. Units of one kind end up side by side, which SpawnWave
// relies on to form groups mostly of one kind.
Kinds EndlessDeads::BuildWave(int rating, const Kinds& types, bool shouldThrowInAFewDeads) const {
    Kinds wave, ordinary;
    const auto add = [&wave](UnitType type, int count) { wave.insert(wave.end(), count, type); };
    for (const UnitType type : types) {
        EndlessDeadsData::SeenUnit(type);
        if (IsLeaderKind(type)) {
            add(type, NumberOfLeaders());
        } else if (type == ZOMBIE_VOSS) {
            add(type, Random().Chance(SECOND_VOSS_CHANCE) ? 2 : 1);
        } else {
            ordinary.push_back(type);
        }
    }

    const std::vector<WaveUnit> rows = GetWaveUnitsFromTypes(ordinary);
    std::vector<double> weights(rows.size());
    std::ranges::generate(weights, [] { return Random().Value(); });
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // The test of the total avoids a division by zero should every weight be drawn as 0.
    for (std::size_t i = 0; i < rows.size() && total > 0; ++i) {
        // With a rating of 100, weights of 0.6 and 0.2 give shares of 75 and 25. At values of 10
        // and 20 that makes 7 and 1 units, as fractions are cut off; a kind whose share is below
        // its value gets none.
        add(rows[i].unitType, static_cast<int>(weights[i] / total * rating / rows[i].value));
    }
    // The extras come on top of the rating, one for every 10 points begun: a rating of 95 adds 10.
    if (shouldThrowInAFewDeads) add(ZOMBIE, (rating + RATING_PER_EXTRA - 1) / RATING_PER_EXTRA);
    return wave;
}

std::vector<EndlessDeads::WaveUnit> EndlessDeads::GetWaveUnitsFromTypes(const Kinds& types) const {
    // Filters a copy of the table, so the rows keep the table's order, and a kind without a row
    // drops out of the wave.
    std::vector<WaveUnit> rows = waveUnits;
    std::erase_if(rows, [&types](const WaveUnit& row) { return std::ranges::count(types, row.unitType) == 0; });
    return rows;
}

void EndlessDeads::SpawnWave(float timeToSpawnOver, float delay) {
    const Kinds wave = PickWaveToSpawn(currentDay);
    for (std::size_t next = 0; next < wave.size();) {
        // A failed toss passes over one unit without starting a routine for it, so fewer units may
        // come than the wave lists.
        if (!Random().Chance(GROUP_CHANCE)) {
            ++next;
            continue;
        }
        // A draw of 0.4 gives 2.4, rounded up to 3 units. A draw of exactly 0 gives an empty
        // group; next then stays put and the loop tosses again.
        const auto size = static_cast<std::size_t>(std::ceil(LARGEST_GROUP * Random().Value()));
        const std::size_t end = std::min(wave.size(), next + size);
        // The first unit sets the time for the whole group, even where the slice runs on into the
        // next kind.
        const float start = delay + timeToSpawnOver * GroupTime(wave[next]);
        for (; next < end; ++next) {
            StartRoutine(BuildUnitDelayed(wave[next], start + GROUP_SPREAD_SECONDS * Random().Value()));
        }
    }
}

Routine EndlessDeads::BuildUnitDelayed(UnitType type, float delay) {
    // Counted before the wait, while the other counter follows after it, so the gap between the
    // two is the number of units still on their way.
    ++numUnitsToSpawn;
    co_await WaitSeconds(delay);
    ++numUnitsSpawned;
    BuildUnit(type);
}

Unit& EndlessDeads::BuildUnit(UnitType type) {
    return type == ZOMBIE_RISER ? RiserSpawn(Random().Chance(RISE_INSIDE_ARMY_CHANCE)) : SpawnUnit(type);
}

Unit& EndlessDeads::SpawnUnit(UnitType type) const {
    Unit& unit = Game::instance->enemyTeam->BuildUnit(type, true);
    // Strength grows in whole steps: with a period of 3, days up to 6 give 0 steps and a factor of
    // 1, and day 7 gives the first step.
    const int steps = std::max(currentDay - LAST_UNSCALED_DAY, 0) / scalingPeriod;
    const float strength = std::pow(scalingFactor, static_cast<float>(steps));
    unit.SetMultipliers(strength, strength);
    return unit;
}

Unit& EndlessDeads::RiserSpawn(bool insideFriendlyArmy) {
    const Team& player = *Game::instance->friendlyTeam;
    const Team& undead = *Game::instance->enemyTeam;
    auto& riser = dynamic_cast<Zombie&>(SpawnUnit(ZOMBIE_RISER));
    const float front = undead.mostForwardUnit ? undead.mostForwardUnit->X() : undead.AverageMilitaryPositionX();
    // Inside the army, the span is centred on its average position, 6 to either side. Otherwise it
    // reaches from the undead's front 12 back towards their own side, as they march towards
    // smaller x.
    const float from = insideFriendlyArmy ? player.AverageMilitaryPositionX() - RISE_SPAN / 2 : front;
    // Keeps a riser from coming up behind the player's wall when the army stands close to it.
    const float x = std::max(from + RISE_SPAN * Random().Value(), player.WallX());
    const float y = Game::DepthY(Random().Value());
    // The position has to be set before the dirt effect, which is placed by riser.Position().
    riser.GetObject().SetPosition({x, y, riser.Position().z});
    riser.FaceDirection(-1);

    AssetCache::GetEffectAt("DirtRise"_effect, riser.Position() + Vec3(0, 0.1f, y - 0.1f));
    SoundManager::PlayRandomSound("DeadsRiseDirt"_sound, Position());
    riser.KnockBackAroundRise();
    return riser;
}

}  // namespace game
