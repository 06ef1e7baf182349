/*
 * Makes skeletons that share the same animations look less alike. One behaviour starts the
 * animation part of the way in, one draws a new weighted animation and a new speed each time the
 * current one completes, and one dresses named slots with attachments at the start. The two that
 * use names also check them against the skeleton's data, when there is a skeleton to ask.
 */
#include "screens/presentation/skeleton_variety.h"

#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace game {
namespace {

constexpr float SLOWEST_IN_CANVAS = 0.9f, SLOWEST_IN_WORLD = 0.8f, FASTEST = 1.05f;

}  // namespace

ENGINE_REGISTER(SkeletonAnimationOffset);
ENGINE_REGISTER(SkeletonAnimationRandomator);
ENGINE_REGISTER(SkeletonSlots);

void SkeletonAnimationOffset::Describe(Schema<SkeletonAnimationOffset>& schema) {
    schema.Field("offset", &SkeletonAnimationOffset::offset).AtLeast(0);
}

void SkeletonAnimationOffset::OnStart() {
    const auto* skeleton = GetComponent<SkeletonPlayer>();
    // Moves the animation on track 0; without a skeleton or a current animation nothing happens.
    if (TrackEntry* entry = skeleton ? skeleton->State().Current(0) : nullptr) entry->SetTrackTime(offset);
}

void SkeletonAnimationRandomator::WeightedAnimation::Describe(Schema<WeightedAnimation>& schema) {
    schema.Field("animation", &WeightedAnimation::animation).Field("weight", &WeightedAnimation::weight).AtLeast(0);
}

void SkeletonAnimationRandomator::Describe(Schema<SkeletonAnimationRandomator>& schema) {
    schema.Field("animations", &SkeletonAnimationRandomator::animations).NotEmpty();
}

void SkeletonAnimationRandomator::Check(Problems& problems) const {
    const bool isAnyWeighed =
        std::ranges::any_of(animations, [](const WeightedAnimation& entry) { return entry.weight > 0; });
    // An empty list passes here because NotEmpty on the field already covers it.
    problems.Require(animations.empty() || isAnyWeighed,
                     "animations: the weight of every animation is 0, so none can be drawn");
    const auto* skeleton = GetComponent<SkeletonPlayer>();
    // Names can be looked up only in a skeleton that is there, so without one they go unchecked.
    if (!skeleton || !skeleton->HasSkeleton()) return;
    for (const WeightedAnimation& entry : animations) {
        problems.RequireName(skeleton->Data().FindAnimation(entry.animation), "animation", entry.animation, true);
    }
}

void SkeletonAnimationRandomator::OnStart() {
    // Summed before Follow, as Draw scales its random value by this total.
    for (const WeightedAnimation& entry : animations) totalWeight += entry.weight;
    Follow(GetComponent<SkeletonGraphic>(), SLOWEST_IN_CANVAS);
    // Follow ignores a null player, so the object needs only one of the two kinds.
    Follow(GetComponent<SkeletonAnimation>(), SLOWEST_IN_WORLD);
}

// Leaves the animation that is already playing alone and acts when it completes. The new one is
// set to loop, so it carries on if a later draw gives nothing.
void SkeletonAnimationRandomator::Follow(SkeletonPlayer* skeleton, float slowest) {
    if (!skeleton) return;
    // The skeleton itself raises the notice, so it is still there.
    skeleton->State().onComplete.Add(this, [this, skeleton, slowest](int, const Animation&) {
        const WeightedAnimation* next = Draw();
        if (!next) return;
        skeleton->State().SetAnimation(0, next->animation, true);
        skeleton->timeScale = CosmeticRandom().Range(slowest, FASTEST);
    });
}

// Walks the list until the running sum passes a random mark. With weights 1 and 3 the total is 4:
// a mark of 0.5 takes the first entry, while a mark of 2 passes over the sum of 1 and takes the
// second at 4.
const SkeletonAnimationRandomator::WeightedAnimation* SkeletonAnimationRandomator::Draw() const {
    const float mark = CosmeticRandom().Value() * totalWeight;
    float sum = 0;
    for (const WeightedAnimation& entry : animations) {
        sum += entry.weight;
        // The comparison is strict, so an entry of weight 0 is never drawn, even at a mark of 0.
        if (sum > mark) return &entry;
    }
    // Reached when every weight is 0 or the list is empty; the caller then keeps the current
    // animation and speed.
    return nullptr;
}

void SkeletonSlots::SlotSettings::Describe(Schema<SlotSettings>& schema) {
    schema.Field("slot", &SlotSettings::slot).Field("attachment", &SlotSettings::attachment);
}

void SkeletonSlots::Describe(Schema<SkeletonSlots>& schema) {
    schema.Field("slotSettings", &SkeletonSlots::slotSettings);
}

void SkeletonSlots::Check(Problems& problems) const {
    const auto* skeleton = GetComponent<SkeletonPlayer>();
    if (!skeleton || !skeleton->HasSkeleton()) return;
    for (std::size_t i = 0; i < slotSettings.size(); ++i) {
        const auto& [slot, attachment] = slotSettings[i];
        // An empty attachment name needs only the slot to exist; otherwise the slot must be able
        // to hold that attachment. The index in the message counts from 0.
        problems.Require(
            attachment.empty() ? skeleton->Data().HasSlot(slot) : skeleton->Data().HasAttachment(slot, attachment),
            fmt::format("slotSettings[{}]: the slot \"{}\" cannot wear \"{}\"", i, slot, attachment));
    }
}

void SkeletonSlots::OnStart() {
    const auto* skeleton = GetComponent<SkeletonPlayer>();
    if (!skeleton) return;
    // Applied in list order, so if a slot is listed twice the later entry is set last.
    for (const SlotSettings& setting : slotSettings) {
        skeleton->GetSkeleton().SetAttachment(setting.slot, setting.attachment);
    }
}

}  // namespace game
