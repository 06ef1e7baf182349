#pragma once

#include <memory>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

class AnimationState;
class Painter;
class Skeleton;

class Bone {
public:
    Bone(Skeleton& owner, std::size_t boneIndex) : skeleton(&owner), index(boneIndex) {}

    /// Relative to its parent, in degrees.
    float Rotation() const;
    /// Holds until the next advance.
    void SetRotation(float degrees);
    /// In the skeleton's own space, in world units, with the flip applied.
    Vec2 SkeletonPosition() const;

private:
    Skeleton* skeleton;
    std::size_t index;
};

struct Slot {
    /// What it wears, or none. An animation may show something else for a while.
    const Attachment* attachment = nullptr;
    Color color;
};

/// One posed, dressed copy of a `SkeletonData`. The pose is worked out only when it is drawn or measured, and depends
/// on nothing but the present state of the tracks, so a skeleton that nobody looks at costs next to nothing.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& source);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return data; }

    /// Faces left when set.
    bool flipX = false;
    Color color;

    /// False when there is no such skin. Slots that wore the old skin's attachments take the new one's.
    bool SetSkin(std::string_view skin);
    const std::string& SkinName() const { return data.skins[skinIndex].name; }
    /// Resets bones and slots; the next animation starts without a crossfade.
    void SetToSetupPose();
    /// An empty name hides the slot. False, changing nothing, when the slot or the attachment does not exist.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// The name of what the slot wears; empty when it wears nothing or does not exist.
    std::string AttachmentName(std::string_view slot) const;
    std::span<Slot> Slots() { return slots; }
    Bone* FindBone(std::string_view name);

    /// Around everything that shows, in the skeleton's own space.
    Box Bounds() const;
    /// `toScreen` maps the skeleton's own space, in world units.
    void Draw(Painter& painter, const Affine& toScreen, Color tint = WHITE) const;

private:
    friend class AnimationState;
    friend class Bone;
    friend struct TrackEntry;

    void Invalidate() { isPosed = false; }
    void DropAdjustments();
    void UpdatePose() const;
    void BendLimb(const BoneData::Limb& limb, Affine& end) const;
    Affine SheetToSkeleton() const;
    /// Calls `visit` with the sprite, placement and colour of each slot that shows, back to front.
    template <class Visit>
    void ForEachPicture(Visit visit) const;

    const SkeletonData& data;
    AnimationState* state = nullptr;
    std::size_t skinIndex = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::pair<std::size_t, float>> turnedBones;

    mutable bool isPosed = false;
    mutable Pose pose;
    /// From each bone to the unflipped, unscaled skeleton, in sheet pixels.
    mutable std::vector<Affine> placements;
};

}  // namespace engine
