#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"

namespace engine {

struct Attachment;

/// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    std::string text;
    float number = 0;
};

/// How far a bone is moved (in sheet pixels), turned and stretched from its joint.
struct BonePose {
    Vec2 offset{0};
    float degrees = 0;
    Vec2 scale{1};
};

/// What animations have done to a slot.
struct SlotPose {
    /// Takes the place of what the slot wears; a null attachment hides it.
    std::optional<const Attachment*> shown;
    Color tint;
};

struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Moves `share` of the way to `target`. Attachments change at once.
    void BlendTowards(const Pose& target, float share);
};

struct BoneKey {
    float time = 0;
    BonePose pose;
    /// The way into this key; without one, a curve through the neighbouring keys.
    std::optional<Ease> ease;
    /// The change per second as that curve passes this key.
    BonePose slope{Vec2(0), 0, Vec2(0)};
};

template <class T>
struct TimedValue {
    float time = 0;
    T value{};
};

/// The keys of one bone or slot, in order of time.
template <class Key>
struct Timeline {
    std::size_t target = 0;
    std::vector<Key> keys;
};

/// Gives each key the slope that makes the curve smooth without ever overshooting a key.
void SmoothSlopes(std::span<BoneKey> keys);

/// Keyed motion of a skeleton.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<BoneKey>> bones;
    std::vector<Timeline<TimedValue<std::optional<const Attachment*>>>> attachments;
    std::vector<Timeline<TimedValue<Color>>> tints;
    std::vector<TimedValue<SkeletonEvent>> events;

    /// Sets the bones and slots that it keys, and leaves the others.
    void Apply(float time, Pose& pose) const;
};

}  // namespace engine
