/*
 * Loads the mixer's groups and snapshots on first use and moves the groups' volumes on with each
 * Advance. TransitionTo sets the two ends of a blend, Advance works out the level between them and
 * the ducking, and a group's gain is the product of both with its own volume. A registered content
 * check goes over the same file and reports its mistakes.
 */
#include "engine/audio/mixer.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Shares of the full volume for each second: ducking comes quickly and leaves slowly.
constexpr float DUCK_SPEED = 8;
constexpr float RECOVERY_SPEED = 1.5f;

struct Desk {
    std::vector<MixerGroup> groups;
    /// For each snapshot, the levels that differ from 1.
    std::map<std::string, std::map<std::string, float>, std::less<>> snapshots;
    // Zero seconds means that no blend is under way, and Advance then uses the end level.
    float blendStart = 0, blendSeconds = 0;
};

MixerGroup ReadGroup(const std::string& name, const Value& value) {
    MixerGroup group{.name = name, .volume = value.At("volume").As<float>()};
    // A group that names no others here keeps a duckTo of 1, so its duck cannot leave 1.
    if (const auto duckedBy = value.Find("duckedBy")) {
        Read(*duckedBy, group.duckedBy);
        Read(value.At("duckTo"), group.duckTo);
    }
    return group;
}

Desk& TheDesk() {
    // Read once, on the first call. The list of groups does not change size afterwards, so
    // pointers from FindGroup stay valid.
    static Desk desk = [] {
        Desk read;
        ReadContentFile("mixer.json", [&read](const Value& root) {
            root.At("groups").ForEachMember([&read](const std::string& name, const Value& value) {
                read.groups.push_back(ReadGroup(name, value));
            });
            Read(root.At("snapshots"), read.snapshots);
        });
        return read;
    }();
    return desk;
}

bool IsSnapshot(std::string_view name) {
    return TheDesk().snapshots.contains(name);
}

/// A share of a group's full volume.
bool IsShare(double number) {
    return number >= 0 && number <= 1;
}

// The file is read again here, so that each mistake is named with its field.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems&) {
    ReadContentFile("mixer.json", [](const Value& root) {
        root.At("groups").ForEachMember([](const std::string&, const Value& group) {
            Problems::CheckNumbers(group.At("volume"), IsShare, "between 0 and 1");
            if (const auto duckedBy = group.Find("duckedBy")) Problems::CheckNames(*duckedBy, MIXER_GROUP);
            if (const auto duckTo = group.Find("duckTo")) Problems::CheckNumbers(*duckTo, IsShare, "between 0 and 1");
        });
        // A snapshot that names no group of the desk would leave the one that it means as loud as ever.
        root.At("snapshots").ForEachMember([](const std::string&, const Value& snapshot) {
            snapshot.ForEachMember([](const std::string& group, const Value& level) {
                // Caught for each level, so that its number is still checked when its group is
                // unknown. A mistake that is not noted goes on to the caller.
                try {
                    if (!Mixer::FindGroup(group)) level.FailMissing(MIXER_GROUP.noun, group);
                } catch (const ContentError& mistake) {
                    if (!Problems::NoteMistake(mistake)) throw;
                }
                Problems::CheckNumbers(level, IsShare, "between 0 and 1");
            });
        });
    });
});

}  // namespace

const NeededName::Kind MIXER_GROUP{"mixer group",
                                   [](std::string_view name) { return Mixer::FindGroup(name) != nullptr; }};
const NeededName::Kind MIXER_SNAPSHOT{"mixer snapshot", &IsSnapshot};

const MixerGroup* Mixer::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(TheDesk().groups, name, &MixerGroup::name);
    return found == TheDesk().groups.end() ? nullptr : &*found;
}

void Mixer::TransitionTo(std::string_view snapshot, float seconds) {
    Desk& desk = TheDesk();
    const auto found = desk.snapshots.find(snapshot);
    // An unknown snapshot leaves any blend under way as it was.
    if (found == desk.snapshots.end()) return Log::Error("There is no mixer snapshot \"{}\"", snapshot);
    desk.blendStart = Time::UnscaledNow();
    desk.blendSeconds = seconds;
    for (MixerGroup& group : desk.groups) {
        const auto level = found->second.find(group.name);
        // A group that the snapshot does not mention goes back to full level.
        group.levelTo = level == found->second.end() ? 1 : level->second;
        if (seconds <= 0) group.level = group.levelTo;
        // The blend starts from the present level, so a transition that interrupts another makes
        // no jump. After an immediate change both ends are equal.
        group.levelFrom = group.level;
    }
}

void Mixer::Advance(const std::vector<const MixerGroup*>& sounding) {
    Desk& desk = TheDesk();
    // A blend of 4 seconds begun at 10 stands at 0.25 when the clock reads 11; a level going from
    // 1 to 0.2 is then 0.8.
    const float blend = desk.blendSeconds > 0 ? (Time::UnscaledNow() - desk.blendStart) / desk.blendSeconds : 1;
    for (MixerGroup& group : desk.groups) {
        group.level = Lerp(group.levelFrom, group.levelTo, blend);
        const bool isDucked = std::ranges::any_of(sounding, [&group](const MixerGroup* other) {
            // A group that a snapshot has silenced does not duck others, even while its sources
            // play.
            return other->level > 0 && std::ranges::count(group.duckedBy, other->name) > 0;
        });
        // With a duckTo of 0.2, sinking from 1 takes 0.8 / 8 = 0.1 seconds and coming back 0.8 /
        // 1.5, about 0.53.
        const float change = (isDucked ? -DUCK_SPEED : RECOVERY_SPEED) * Time::UnscaledDelta();
        group.duck = Clamp(group.duck + change, group.duckTo, 1.f);
    }
}

}  // namespace engine
