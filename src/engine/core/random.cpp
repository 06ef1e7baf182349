/*
 * Keeps two generators apart, so draws from one never shift the sequence of the other, and seeds
 * both from one number.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

RandomGenerator rules;
RandomGenerator cosmetic;

}  // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
    // yields 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

RandomGenerator& Random() {
    return rules;
}

RandomGenerator& CosmeticRandom() {
    return cosmetic;
}

void SeedRandom(std::uint64_t seed) {
    rules = RandomGenerator(seed);
    cosmetic = RandomGenerator(~seed);
}

}  // namespace engine
