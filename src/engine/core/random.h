#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A small seeded generator whose sequence is the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    /// Uniform in [0, 1).
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    /// A whole number from `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// One element of a list that is not empty.
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    /// Inserts each element at a random place of the list built so far.
    template <class T>
    std::vector<T> Shuffled(const std::vector<T>& list) {
        std::vector<T> result;
        for (const T& element : list) {
            result.insert(result.begin() + Range(0, static_cast<int>(result.size()) + 1), element);
        }
        return result;
    }

private:
    std::uint64_t Next();
    std::uint64_t state;
};

/// The generator of the rules. Nothing that depends on drawing, the camera or sound may draw from it.
RandomGenerator& Random();
/// The generator of particles, sounds and other looks.
RandomGenerator& CosmeticRandom();
void SeedRandom(std::uint64_t seed);

}  // namespace engine
