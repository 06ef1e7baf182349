#pragma once

#include "common/prelude.h"

// What keeps the figures of a menu from looking and moving alike. Each works on the skeleton of its own object,
// whether that is in the world or in a canvas.

namespace engine {
class SkeletonPlayer;
}

namespace game {

/// Starts the skeleton's animation part of the way in.
class SkeletonAnimationOffset : public Behaviour {
public:
    static void Describe(Schema<SkeletonAnimationOffset>& schema);

protected:
    void OnStart() override;

private:
    float offset = 0;
};

/// Draws the next animation by weight whenever one is complete.
class SkeletonAnimationRandomator : public Behaviour {
public:
    struct WeightedAnimation {
        static void Describe(Schema<WeightedAnimation>& schema);

        std::string animation;
        float weight = 1;
    };

    static void Describe(Schema<SkeletonAnimationRandomator>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    void Follow(SkeletonPlayer* skeleton, float slowest);
    const WeightedAnimation* Draw() const;

    std::vector<WeightedAnimation> animations;
    float totalWeight = 0;
};

/// Dresses the skeleton.
class SkeletonSlots : public Behaviour {
public:
    struct SlotSettings {
        static void Describe(Schema<SlotSettings>& schema);

        std::string slot, attachment;
    };

    static void Describe(Schema<SkeletonSlots>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    std::vector<SlotSettings> slotSettings;
};

}  // namespace game
