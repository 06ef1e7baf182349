/*
 * Poses, dresses and draws one skeleton. Changes to tracks or bones only clear a flag; UpdatePose
 * then rebuilds the pose and the bone placements when something reads them. It layers rest pose,
 * animations and hand-set rotations, and places the bones in order, solving limbs and tethers on
 * the way. Slots stay outside that cache: ForEachPicture combines them with the pose on each walk,
 * and both Bounds and Draw are built on it.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/render/painter.h"
#include "engine/skeleton/animation_state.h"

namespace engine {
namespace {

/// Keeps a limb from locking quite straight or folding quite flat, where its joint would have no side.
constexpr float LIMB_SLACK = 0.01f;

/// Places a picture that hangs down from its pivot, so that it hangs along the unit vector `along` instead.
Affine Hanging(Vec2 pivot, Vec2 along, float stretch = 1) {
    // For `along` = (0, -1) and no stretch the axes are (1, 0) and (0, 1), so the picture is only
    // moved. The stretch acts along its length and not its width.
    return {{-along.y, along.x}, -along * stretch, pivot};
}

}  // namespace

float Bone::Rotation() const {
    skeleton->UpdatePose();
    // The angle from the pose. BendLimb and tethers change only placements, so their effect does
    // not show here.
    return skeleton->pose.bones[index].degrees;
}

void Bone::SetRotation(float degrees) {
    // Keeps at most one entry for a bone, so the latest call counts.
    std::erase_if(skeleton->turnedBones, [this](const auto& turned) { return turned.first == index; });
    skeleton->turnedBones.emplace_back(index, degrees);
    skeleton->Invalidate();
}

Vec2 Bone::SkeletonPosition() const {
    skeleton->UpdatePose();
    return skeleton->SheetToSkeleton() * skeleton->placements[index].origin;
}

Skeleton::Skeleton(const SkeletonData& source) : data(source), slots(source.slots.size()) {
    // Each bone points back to this skeleton, which therefore must stay at its address.
    for (std::size_t i = 0; i < data.bones.size(); ++i) bones.emplace_back(*this, i);
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view skin) {
    const auto index = data.SkinIndex(skin);
    if (!index) return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot that was given something else keeps it. The comparison needs the old `skinIndex`,
        // so that changes only after the loop. No pose is invalidated, since slots are read afresh
        // on each walk.
        if (slots[i].attachment == data.skins[skinIndex].wear[i]) slots[i].attachment = data.skins[*index].wear[i];
    }
    skinIndex = *index;
    return true;
}

void Skeleton::SetToSetupPose() {
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = {data.skins[skinIndex].wear[i], data.slots[i].color};
    if (state) state->ForgetPose();
    DropAdjustments();
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = data.SlotIndex(slot);
    const Attachment* found = attachment.empty() ? nullptr : data.FindAttachment(attachment);
    if (!index || (!found && !attachment.empty())) return false;
    slots[*index].attachment = found;
    return true;
}

std::string Skeleton::AttachmentName(std::string_view slot) const {
    const auto index = data.SlotIndex(slot);
    return index && slots[*index].attachment ? slots[*index].attachment->name : std::string();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const auto index = data.BoneIndex(name);
    return index ? &bones[*index] : nullptr;
}

void Skeleton::DropAdjustments() {
    turnedBones.clear();
    Invalidate();
}

void Skeleton::UpdatePose() const {
    if (isPosed) return;
    isPosed = true;

    pose = data.rest;
    if (state) state->ApplyTo(pose);
    // Comes after the animations, so that a rotation set by hand wins over a keyed one.
    for (const auto& [bone, degrees] : turnedBones) pose.bones[bone].degrees = degrees;

    placements.resize(data.bones.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const BoneData& bone = data.bones[i];
        // Placements build on ones already made, so a parent, the two bones of a limb and the
        // target of a tether must come earlier in the list than the bone that uses them.
        const Affine parent = bone.parent ? placements[*bone.parent] : Affine();
        const BonePose& own = pose.bones[i];
        placements[i] = parent * Affine::From(bone.joint + own.offset, own.degrees, own.scale);
        if (bone.limb) BendLimb(*bone.limb, placements[i]);
        if (bone.tether) {
            const Vec2 span = placements[bone.tether->target].origin - placements[i].origin;
            // Only the origin survives: the bone now points at its target and stretches to reach
            // it, by 1.5 if the target is 30 away and the length is 20.
            placements[i] = Hanging(placements[i].origin, Normalized(span), glm::length(span) / bone.tether->length);
        }
    }
}

void Skeleton::BendLimb(const BoneData::Limb& limb, Affine& end) const {
    const Affine& body = placements[*data.bones[limb.upper].parent];
    const Vec2 root = data.bones[limb.upper].joint + pose.bones[limb.upper].offset;
    // Worked out in the space of the upper bone's parent, where the root of the limb lies.
    const Vec2 toEnd = body.Inverse() * end.origin - root;
    const float upper = glm::length(data.bones[limb.lower].joint);
    const float lower = limb.lowerLength;
    // A target out of reach is pulled in: two bones of length 5 reach at most 9.99.
    const float reach = Clamp(glm::length(toEnd), std::abs(upper - lower) + LIMB_SLACK, upper + lower - LIMB_SLACK);

    // The joint is where the circles around the root and the end cross.
    const Vec2 along = Normalized(toEnd) == Vec2(0) ? Vec2(0, -1) : Normalized(toEnd);
    // With both bones 5 long and a reach of 8, the joint lies 4 along the line and 3 to the side.
    // The sign of `bend` picks the side.
    const float forward = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const float aside = limb.bend * std::sqrt(std::max(0.f, upper * upper - forward * forward));
    const Vec2 joint = root + along * forward + Vec2(-along.y, along.x) * aside;
    const Vec2 tip = root + along * reach;

    placements[limb.upper] = body * Hanging(root, (joint - root) / upper);
    placements[limb.lower] = body * Hanging(joint, (tip - joint) / lower);
    // The end bone moves to where the limb really reaches, and keeps its own turn and scale.
    end.origin = body * tip;
}

Affine Skeleton::SheetToSkeleton() const {
    const float size = data.scale / PIXELS_PER_UNIT;
    return {{flipX ? -size : size, 0}, {0, size}};
}

template <class Visit>
void Skeleton::ForEachPicture(Visit visit) const {
    UpdatePose();
    // Kept between calls to reuse its memory, so `visit` must not start the same kind of walk
    // again.
    static std::vector<const Attachment*> worn;
    worn.clear();
    for (const Slot& slot : slots) worn.push_back(slot.attachment);
    for (const Slot& slot : slots) {
        if (!slot.attachment) continue;
        // Companions replace what other slots wear, and where two outfits claim a slot, the later
        // one wins. Outfits follow what slots wear, not what an animation shows.
        for (const auto& [other, companion] : slot.attachment->outfit) worn[other] = companion;
    }

    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An override that holds null hides the slot; only an empty optional falls back to what is
        // worn.
        const Attachment* shown = pose.slots[i].shown.value_or(worn[i]);
        const Color tint = slots[i].color * pose.slots[i].tint;
        if (!shown || tint.a <= 0) continue;
        Affine placement = placements[data.slots[i].bone];
        placement.origin = placement * data.slots[i].offset;
        visit(*shown->sprites[skinIndex], placement, tint);
    }
}

Box Skeleton::Bounds() const {
    std::optional<Box> bounds;
    ForEachPicture([&bounds](const Sprite& sprite, const Affine& placement, Color) {
        const Box box = placement * sprite.box;
        // Starts from the first picture, so that the origin is not enclosed by accident.
        if (!bounds) bounds = box;
        bounds->Enclose(box);
    });
    return SheetToSkeleton() * bounds.value_or(Box());
}

void Skeleton::Draw(Painter& painter, const Affine& toScreen, Color tint) const {
    const Affine sheetToScreen = toScreen * SheetToSkeleton();
    const Color overall = color * tint;
    ForEachPicture([&](const Sprite& sprite, const Affine& placement, Color slotTint) {
        painter.Draw(sprite, sheetToScreen * placement, overall * slotTint);
    });
}

}  // namespace engine
