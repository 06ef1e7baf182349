/*
 * Turns the written description of an animation into timelines of keys for bones and slots, and a
 * list of events. ReadAnimation makes a short-lived AnimationReader, whose Build gathers
 * everything in a Draft, adds the steps of a gait, closes the ends of the bone timelines and
 * copies the result out. An animation may start from another, so ReadDraft calls itself for the
 * base and then lays its own length, gait and keys over it. Steps and ends come last because they
 * depend on the final length, gait and ends, which a derived animation may still change.
 */
#include "engine/skeleton/animation_reader.h"

#include "engine/content/schema.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Limits the links of "from" that are followed: 16 work, and one more is taken as a circle.
constexpr int LONGEST_CHAIN = 16;
constexpr const char* SOUND_EVENT = "Sound";
/// Keys closer together than this count as simultaneous.
constexpr float INSTANT = 1e-4f;

// REST leads keyed bones back to the rest pose, LOOP joins the end to the start, and STAY adds
// nothing after the last key.
ENGINE_ENUM(Ends, REST, LOOP, STAY);

/// A way of walking or running, from which the keys of the feet follow.
struct Gait {
    // Speed is in world units per second, contact is the share of the cycle that a foot spends on
    // the ground, and lift and centre are in sheet pixels.
    float speed = 0, contact = 0.5f, lift = 8, centre = 0, volume = 0;
    std::string sound;

    static void Describe(Schema<Gait>& schema) {
        schema.Field("speed", &Gait::speed).Field("contact", &Gait::contact).Field("lift", &Gait::lift);
        schema.Field("centre", &Gait::centre).Field("sound", &Gait::sound).Field("volume", &Gait::volume);
    }
};

/// An animation as it is written, before its ends are closed.
struct Draft {
    float length = 0;
    Ends ends = Ends::REST;
    std::optional<Gait> gait;
    std::map<std::size_t, std::vector<BoneKey>> bones;
    std::map<std::size_t, std::vector<TimedValue<std::optional<const Attachment*>>>> attachments;
    std::map<std::size_t, std::vector<TimedValue<Color>>> tints;
    std::vector<TimedValue<SkeletonEvent>> events;

    // Scales the times of all keys and events with the length: going from 0.8 to 0.4 seconds moves
    // a key at 0.6 to 0.3. A fresh draft has length 0, but also no keys that the division could
    // spoil.
    void StretchTo(float newLength) {
        const auto stretch = [factor = newLength / length](auto& keys) {
            for (auto& key : keys) key.time *= factor;
        };
        for (auto& [bone, keys] : bones) stretch(keys);
        for (auto& [slot, keys] : attachments) stretch(keys);
        for (auto& [slot, keys] : tints) stretch(keys);
        stretch(events);
        length = newLength;
    }

    // Replaces whole timelines instead of merging keys: a bone keyed in `top` loses all its
    // inherited keys, and one that `top` leaves out keeps them. Events count as a single timeline.
    void Overlay(const Draft& top) {
        for (const auto& [bone, keys] : top.bones) bones[bone] = keys;
        for (const auto& [slot, keys] : top.attachments) attachments[slot] = keys;
        for (const auto& [slot, keys] : top.tints) tints[slot] = keys;
        if (!top.events.empty()) events = top.events;
    }
};

bool IsWord(const Value& value, std::string_view word) {
    return value.IsString() && value.As<std::string>() == word;
}

/// Continues a cycle by one key past each end, so that its curve is smooth across the join.
void CloseLoop(std::vector<BoneKey>& keys, float length) {
    const std::vector<BoneKey> cycle = keys;
    keys.clear();
    // Five copies, so that even a lone key gets neighbours on both sides: at 0.5 in a cycle of 1
    // second it stands at -1.5, -0.5, 0.5, 1.5 and 2.5, of which the middle three stay.
    for (const float shift : {-2 * length, -length, 0.f, length, 2 * length}) {
        for (BoneKey key : cycle) {
            key.time += shift;
            // Where a key at the end meets the next copy's key at 0, the earlier copy's key stays
            // and the other is dropped, so no two keys share a time.
            if (keys.empty() || key.time > keys.back().time + INSTANT) keys.push_back(key);
        }
    }
    // Slopes come before the trimming, while the outermost keys that will stay still have their
    // own neighbours. The trimming then leaves one key at or before 0 and one at or after the
    // length.
    SmoothSlopes(keys);
    while (keys[1].time <= 0) keys.erase(keys.begin());
    while (keys[keys.size() - 2].time >= length) keys.pop_back();
}

void CloseEnds(std::vector<BoneKey>& keys, const Draft& draft, const BonePose& rest) {
    if (draft.ends == Ends::LOOP) return CloseLoop(keys, draft.length);
    // A bone whose first key comes later starts from rest. The added keys have no ease, so they
    // join the smooth curve.
    if (keys.front().time > INSTANT) keys.insert(keys.begin(), {0, rest, std::nullopt});
    if (draft.ends == Ends::REST && keys.back().time < draft.length - INSTANT) {
        keys.push_back({draft.length, rest, std::nullopt});
    }
    SmoothSlopes(keys);
}

class AnimationReader {
public:
    AnimationReader(const SkeletonData& skeleton, const Value& source) : data(skeleton), description(source) {}

    Animation Build(const std::string& name) const {
        Draft draft = ReadDraft(description.At("animations").At(name), 0);
        // Done only here, not in ReadDraft, so an inherited gait makes its steps from the final
        // speed and length, not from stretched ones of the base.
        if (draft.gait) AddSteps(draft);

        Animation animation;
        animation.name = name;
        animation.duration = draft.length;
        for (auto& [bone, keys] : draft.bones) {
            CloseEnds(keys, draft, data.rest.bones[bone]);
            animation.bones.push_back({bone, keys});
        }
        for (const auto& [slot, keys] : draft.attachments) animation.attachments.push_back({slot, keys});
        for (const auto& [slot, keys] : draft.tints) animation.tints.push_back({slot, keys});
        animation.events = draft.events;
        // The sounds of steps were appended after the written events, and playback reports events
        // in list order. Events at the same time keep their order.
        std::ranges::stable_sort(animation.events, {}, &TimedValue<SkeletonEvent>::time);
        return animation;
    }

private:
    Draft ReadDraft(const Value& source, int depth) const {
        Draft draft;
        if (const auto base = source.Find("from")) {
            if (depth == LONGEST_CHAIN) base->Fail("the animation starts from itself");
            draft = ReadDraft(description.At("animations").At(base->As<std::string>()), depth + 1);
        }
        // Read ahead of the other fields, whatever their order in the source, because it stretches
        // only inherited keys and the new ones are checked against it.
        if (const auto length = source.Find("length")) draft.StretchTo(length->As<float>());
        if (draft.length <= 0) source.Fail("an animation needs a length");

        source.ForEachMember([&](const std::string& field, const Value& value) {
            if (field == "ends") {
                Read(value, draft.ends);
            } else if (field == "gait") {
                // Reads into the inherited gait if there is one, else into a new one with the
                // defaults.
                Read(value, draft.gait ? *draft.gait : draft.gait.emplace());
                // plain string: a key of the gait
                if (const auto group = value.Find("sound")) Problems::CheckSoundGroups(*group);
                // At 1 the foot would have no time in the air, and its lifted keys would all fall
                // on one moment.
                if (draft.gait->contact <= 0 || draft.gait->contact >= 1) value.Fail("contact lies between 0 and 1");
            } else if (field == "keys") {
                draft.Overlay(ReadKeys(value, draft.length));
            } else if (field != "from" && field != "length") {
                value.Fail("an animation has no such field");
            }
        });
        return draft;
    }

    Draft ReadKeys(const Value& keys, float length) const {
        Draft draft;
        float previous = NEVER;
        for (std::size_t i = 0; i < keys.Size(); ++i) {
            const Value key = keys[i];
            const float time = key.At("t").As<float>();
            if (time <= previous || time < 0 || time > length) key.Fail("keys go in order of time, within the length");
            previous = time;

            std::optional<Ease> ease;
            if (const auto name = key.Find("ease")) ease = name->As<Ease>();
            if (const auto pose = key.Find("pose")) {
                // The named pose goes first, so that the key's own members can override single
                // bones of it.
                ReadMembers(description.At("poses").At(pose->As<std::string>()), time, ease, draft);
            }
            ReadMembers(key, time, ease, draft);
        }
        return draft;
    }

    void ReadMembers(const Value& key, float time, std::optional<Ease> ease, Draft& draft) const {
        key.ForEachMember([&](const std::string& field, const Value& value) {
            if (field == "t" || field == "ease" || field == "pose" || field == "volume") return;
            if (field == "event") {
                draft.events.push_back({time, {value.As<std::string>(), "", 0}});
            } else if (field == "sound") {  // plain string: a key of the animation
                Problems::CheckSoundGroups(value);
                const auto volume = key.Find("volume");
                draft.events.push_back(
                    {time, {SOUND_EVENT, value.As<std::string>(), volume ? volume->As<float>() : 0}});
            } else if (field == "show") {
                value.ForEachMember([&](const std::string& slot, const Value& attachment) {
                    std::optional<const Attachment*> shown;
                    // For "worn" the optional stays empty, which ends an earlier override and lets
                    // the slot show what it wears again.
                    if (!IsWord(attachment, "worn")) shown = data.RequireAttachment(attachment);
                    draft.attachments[data.RequireSlot(slot, attachment)].push_back({time, shown});
                });
            } else if (field == "tint") {
                value.ForEachMember([&](const std::string& slot, const Value& color) {
                    draft.tints[data.RequireSlot(slot, color)].push_back({time, color.As<Color>()});
                });
            } else {
                // Any field not handled above must be the name of a bone.
                const std::size_t bone = data.RequireBone(field, value);
                auto& keys = draft.bones[bone];
                // Happens when the pose of this key has already set the bone. Both calls pass on
                // the same `time`, so the exact comparison holds.
                if (!keys.empty() && keys.back().time == time) keys.pop_back();
                keys.push_back({time, IsWord(value, "rest") ? data.rest.bones[bone] : ReadBonePose(value), ease});
            }
        });
    }

    /// A foot that is down moves back exactly as fast as the figure moves on, so it stays where it landed.
    void AddSteps(Draft& draft) const {
        const Gait& gait = *draft.gait;
        const float down = gait.contact * draft.length;
        const float up = draft.length - down;
        // Half the way that the figure covers while a foot is down, in sheet pixels. At speed 2,
        // with contact 0.5 and a length of 1 second, that way is 1 unit, so the foot goes from
        // half a unit before the centre to half a unit behind it.
        const float reach = gait.speed * PIXELS_PER_UNIT / data.scale * down / 2;
        const auto foot = [&](float forward, float height, float tilt) {
            return BonePose{{gait.centre + forward * reach, height * gait.lift}, tilt * gait.lift};
        };

        const Value feet = description.At("feet");
        for (std::size_t i = 0; i < feet.Size(); ++i) {
            // Spreads the feet evenly over the cycle: two feet land at 0 and at half the length.
            // The later keys of a foot may lie past the end, and CloseLoop brings them round to
            // the start.
            const float landing = draft.length * static_cast<float>(i) / static_cast<float>(feet.Size());
            // Replaces any written keys of the foot. LINEAR on the second key keeps the speed even
            // from landing to lift-off, and the other keys follow the smooth curve through the
            // air.
            draft.bones[data.RequireBone(feet[i].As<std::string>(), feet)] = {
                {landing, foot(1, 0, 0), std::nullopt},
                {landing + down, foot(-1, 0, 0), Ease::LINEAR},
                {landing + down + up * 0.22f, foot(-1.2f, 0.85f, -4.5f), std::nullopt},
                {landing + down + up * 0.5f, foot(-0.1f, 1, -2.5f), std::nullopt},
                {landing + down + up * 0.82f, foot(1.15f, 0.5f, 1.6f), std::nullopt}};
            if (!gait.sound.empty()) draft.events.push_back({landing, {SOUND_EVENT, gait.sound, gait.volume}});
        }
    }

    const SkeletonData& data;
    const Value& description;
};

}  // namespace

BonePose ReadBonePose(const Value& value) {
    if (value.IsNumber()) return {Vec2(0), value.As<float>()};
    const auto numbers = value.As<std::vector<float>>();
    switch (numbers.size()) {
        // Parts that are not given stay neutral, with no turn and a scale of 1. Four numbers fail,
        // because a scale needs both its factors.
        case 2: return {{numbers[0], numbers[1]}};
        case 3: return {{numbers[0], numbers[1]}, numbers[2]};
        case 5: return {{numbers[0], numbers[1]}, numbers[2], {numbers[3], numbers[4]}};
        default: value.Fail("expected an angle, or a list of 2, 3 or 5 numbers");
    }
}

Animation ReadAnimation(const SkeletonData& data, const Value& description, const std::string& name) {
    return AnimationReader(data, description).Build(name);
}

}  // namespace engine
