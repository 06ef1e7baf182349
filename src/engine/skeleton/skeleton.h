#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Painter;
class Value;

/// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    std::string text;
    float number = 0;
};

/// Keyed motion of a skeleton.
struct Animation {
    std::string name;
    float duration = 0;
};

/// What content/skeletons/<name>.json describes; shared by every skeleton made from it.
class SkeletonData {
public:
    /// Throws `ContentError`.
    static const SkeletonData& Get(std::string_view name);

    const Animation* FindAnimation(std::string_view name) const;
    bool HasSlot(std::string_view slot) const;
    bool HasBone(std::string_view bone) const;
    bool HasSkin(std::string_view skin) const;
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;
    /// The time of the first event of that name; negative when the animation has none.
    float EventTime(const Animation& animation, std::string_view event) const;
    /// An animation called `name` that holds only the motion of the bones whose name contains `part`.
    const Animation& WithOnlyBones(const Animation& source, std::string_view part, std::string_view name) const;
};

class Bone {
public:
    /// Relative to its parent, in degrees and world units.
    float Rotation() const;
    void SetRotation(float degrees);
    /// In the skeleton's own space, in world units, with the flip applied.
    Vec2 SkeletonPosition() const;
    float SkeletonRotation() const;
};

/// One posed, dressed copy of a `SkeletonData`.
class Skeleton {
public:
    const SkeletonData& Data() const;

    /// Faces left when set.
    bool flipX = false;
    Color color;

    /// False when there is no such skin.
    bool SetSkin(std::string_view skin);
    /// Resets bones and slots.
    void SetToSetupPose();
    /// An empty name hides the slot. False, changing nothing, when the slot or the attachment does not exist.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    Bone* FindBone(std::string_view name);
};

}  // namespace engine
