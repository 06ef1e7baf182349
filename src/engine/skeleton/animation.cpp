/*
 * Samples keyed animation tracks into a pose and blends poses. Keys must be sorted by time, and a
 * bone or tint track needs at least one key. Between two bone keys the curve follows the ease of
 * the later key, or else the slopes at both, which SmoothSlopes can derive from the neighbouring
 * keys.
 */
#include "engine/skeleton/animation.h"

namespace engine {
namespace {

/// Builds a pose by calling `combine` on each of the five numbers of the poses given.
template <class Combine, class... Poses>
BonePose EachChannel(Combine combine, const Poses&... poses) {
    return {{combine(poses.offset.x...), combine(poses.offset.y...)},
            combine(poses.degrees...),
            {combine(poses.scale.x...), combine(poses.scale.y...)}};
}

BonePose Mix(const BonePose& from, const BonePose& to, float share) {
    return EachChannel([share](float a, float b) { return a + (b - a) * share; }, from, to);
}

/// The first key that lies after `time`.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
}

BonePose Sample(const std::vector<BoneKey>& keys, float time) {
    const auto after = KeyAfter(keys, time);
    if (after == keys.begin()) return keys.front().pose;
    if (after == keys.end()) return keys.back().pose;

    const BoneKey& before = *std::prev(after);
    // KeyAfter is strict, so the span is above zero even where two keys share a time; the value
    // jumps there to the second.
    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    if (after->ease) return Mix(before.pose, after->pose, Eased(*after->ease, t));

    const auto hermite = [t, span](float from, float to, float fromSlope, float toSlope) {
        // Slopes are per unit of time, hence the factor span. With both at zero, going from 0 to
        // 10 gives 1.5625 at a t of 0.25.
        return from + (to - from) * t * t * (3 - 2 * t) + span * t * (1 - t) * (fromSlope * (1 - t) - toSlope * t);
    };
    return EachChannel(hermite, before.pose, after->pose, before.slope, after->slope);
}

Color Sample(const std::vector<TimedValue<Color>>& keys, float time) {
    const auto after = KeyAfter(keys, time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const auto before = std::prev(after);
    return Lerp(before->value, after->value, (time - before->time) / (after->time - before->time));
}

}  // namespace

void Pose::BlendTowards(const Pose& target, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose nearest = bones[i];
        // Takes the short way round: from 350 towards 10 the remainder is -20, so the blend runs
        // from -10 to 10.
        nearest.degrees = target.bones[i].degrees + std::remainder(nearest.degrees - target.bones[i].degrees, 360.f);
        bones[i] = Mix(nearest, target.bones[i], share);
    }
    // Tints and attachments are not blended; they change at once, whatever the share.
    slots = target.slots;
}

void SmoothSlopes(std::span<BoneKey> keys) {
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float spanBefore = keys[i].time - keys[i - 1].time;
        const float spanAfter = keys[i + 1].time - keys[i].time;
        const auto harmonicMean = [=](float previous, float current, float next) {
            const float entering = (current - previous) / spanBefore;
            const float leaving = (next - current) / spanAfter;
            // Slopes of 10 and 30 give 15. At a peak or valley, or beside a flat stretch, the
            // result is 0, so the curve does not overshoot the key.
            return entering * leaving > 0 ? 2 * entering * leaving / (entering + leaving) : 0;
        };
        keys[i].slope = EachChannel(harmonicMean, keys[i - 1].pose, keys[i].pose, keys[i + 1].pose);
    }
}

void Animation::Apply(float time, Pose& pose) const {
    for (const auto& [bone, keys] : bones) pose.bones[bone] = Sample(keys, time);
    for (const auto& [slot, keys] : tints) pose.slots[slot].tint = Sample(keys, time);
    for (const auto& [slot, keys] : attachments) {
        const auto after = KeyAfter(keys, time);
        // Before the first key the slot keeps what the pose already shows, while bones and tints
        // take their first key.
        if (after != keys.begin()) pose.slots[slot].shown = std::prev(after)->value;
    }
}

}  // namespace engine
