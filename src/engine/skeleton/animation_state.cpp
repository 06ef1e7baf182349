/*
 * Plays animations on two tracks and turns them into a pose on demand. Advance moves each track's
 * entry on, hands over to queued entries, and gathers notices that it raises once both tracks are
 * done. Changing a track goes through Replace, which freezes the old animation as a Fade under the
 * new one. ApplyTo does the blending later, when the skeleton asks for its pose, so whatever
 * alters a track must also invalidate the skeleton.
 */
#include "engine/skeleton/animation_state.h"

#include <fmt/format.h>

#include "engine/content/value.h"

namespace engine {
namespace {

constexpr float CROSSFADE_SECONDS = 0.14f;
constexpr std::size_t MOST_FADES = 3;

}  // namespace

void TrackEntry::SetTrackTime(float seconds) {
    trackTime = std::max(0.f, seconds);
    state->skeleton.Invalidate();
}

float TrackEntry::AnimationTime() const {
    // At exactly the duration a looping entry is back at 0, while any other stays at its end.
    return loop ? std::fmod(trackTime, animation->duration) : std::min(trackTime, animation->duration);
}

AnimationState::AnimationState(Skeleton& posed) : skeleton(posed) {
    skeleton.state = this;
}

AnimationState::~AnimationState() {
    skeleton.state = nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, Require(name), loop);
}

// Only the address of the animation is kept, so it must outlive the entry and the fades made from
// it.
TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    Replace(TrackAt(track), MakeEntry(track, animation, loop), CROSSFADE_SECONDS);
    return Current(track);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntry* last = Current(track);
    // With nothing to wait for, it starts at once and the delay has no effect.
    if (!last) return SetAnimation(track, name, loop);
    while (last->next) last = last->Next();

    // A loop of 1 second at track time 2.4 has done 2 laps, so it hands over at 3.
    const float loopsDone = last->loop ? std::floor(last->trackTime / last->AnimationEnd()) : 0;
    last->handOverTime = delay > 0 ? delay : (loopsDone + 1) * last->AnimationEnd();
    last->next = MakeEntry(track, Require(name), loop);
    return last->Next();
}

void AnimationState::ClearTrack(int track) {
    FadeOutTrack(track, 0);
}

void AnimationState::FadeOutTrack(int track, float seconds) {
    Replace(TrackAt(track), nullptr, seconds);
}

void AnimationState::Advance(float seconds) {
    // Notices point into the animations and not to the entries, so they stay good when a listener
    // replaces an entry.
    std::vector<Notice> notices;
    for (Track& track : tracks) AdvanceTrack(track, seconds, notices);
    // Comes before the listeners, so a bone that one of them turns keeps its rotation until the
    // next advance.
    skeleton.DropAdjustments();

    for (const Notice& notice : notices) {
        if (notice.event) {
            onEvent(*notice.event);
        } else {
            onComplete(notice.track, *notice.animation);
        }
    }
}

const Animation& AnimationState::Require(std::string_view name) const {
    const Animation* animation = skeleton.Data().FindAnimation(name);
    if (!animation) throw ContentError(fmt::format("the skeleton has no animation \"{}\"", name));
    return *animation;
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int track, const Animation& animation, bool loop) {
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = &animation;
    entry->trackIndex = track;
    entry->loop = loop;
    entry->state = this;
    return entry;
}

void AnimationState::Replace(Track& track, std::unique_ptr<TrackEntry> entry, float fadeSeconds) {
    if (fadeSeconds <= 0 || track.isStale) {
        track.fades.clear();
    } else if (track.current) {
        // The oldest fade stays because it is applied in full beneath the others; without it the
        // next would jump to full strength. The second oldest goes instead.
        if (track.fades.size() == MOST_FADES) track.fades.erase(track.fades.begin() + 1);
        track.fades.push_back({track.current->animation, track.current->AnimationTime(), 0, fadeSeconds});
    }
    track.current = std::move(entry);
    track.isStale = false;
    skeleton.Invalidate();
}

void AnimationState::AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices) {
    // Runs before any hand-over below, so a fade that begins during this step starts at 0.
    for (Fade& fade : track.fades) fade.elapsed += seconds;
    // Once a change has faded in, nothing from before it shows.
    const auto done = std::find_if(track.fades.rbegin(), track.fades.rend(),
                                   [](const Fade& fade) { return fade.elapsed >= fade.duration; });
    // The base of the reverse iterator lies just after the newest finished fade, so that one goes
    // too. If only the second of three is done, the first two go; if none is, nothing does.
    track.fades.erase(track.fades.begin(), done.base());

    while (TrackEntry* entry = track.current.get()) {
        const float until = entry->trackTime + seconds * entry->timeScale;
        if (!entry->next || until < entry->handOverTime) return Play(*entry, until, notices);

        const float handOver = std::max(entry->trackTime, entry->handOverTime);
        // The next entry gets the time left over: from 0.9 with a hand-over at 1, a step of 0.3
        // leaves it 0.2. One step can pass through several short entries.
        if (entry->timeScale > 0) seconds = (until - handOver) / entry->timeScale;
        Play(*entry, handOver, notices);
        Replace(track, std::move(entry->next), CROSSFADE_SECONDS);
    }
}

void AnimationState::Play(TrackEntry& entry, float until, std::vector<Notice>& notices) {
    const Animation& animation = *entry.animation;
    const float from = entry.trackTime;
    // An entry that is paused or has a negative time scale stays where it is.
    if (until <= from) return;
    entry.trackTime = until;

    // One lap early, because rounding may put a time just short of a lap's end into the next.
    const int firstLap = entry.loop ? std::max(0, static_cast<int>(from / animation.duration) - 1) : 0;
    const int lastLap = entry.loop ? static_cast<int>(until / animation.duration) + 1 : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const float start = static_cast<float>(lap) * animation.duration;
        for (const auto& [time, event] : animation.events) {
            // Events count from the start of the step up to but not including its end, so one on
            // the border of two steps is raised once, by the later step. The end of a lap counts
            // the other way round, in the step that reaches it.
            if (from <= start + time && start + time < until) notices.push_back({entry.trackIndex, &animation, &event});
        }
        const float end = static_cast<float>(lap + 1) * animation.duration;
        if (from < end && end <= until) notices.push_back({entry.trackIndex, &animation, nullptr});
    }
}

void AnimationState::ApplyTo(Pose& pose) const {
    for (const Track& track : tracks) {
        const Animation* current = track.current ? track.current->animation : nullptr;
        const float currentTime = current ? track.current->AnimationTime() : 0;
        if (track.fades.empty()) {
            if (current) current->Apply(currentTime, pose);
            continue;
        }

        // What the lower track made. Bones that an animation does not key, and a track that fades
        // out to nothing, blend towards this.
        const Pose below = pose;
        const auto fadeIn = [&](const Animation* animation, float time, const Fade& over) {
            Pose target = below;
            if (animation) animation->Apply(time, target);
            // The age of a fade tells how far its successor has come in: 0.07 of 0.14 seconds puts
            // the successor halfway over it. Replace never stores a duration of 0.
            pose.BlendTowards(target, over.elapsed / over.duration);
        };
        track.fades.front().animation->Apply(track.fades.front().animationTime, pose);
        for (std::size_t i = 1; i < track.fades.size(); ++i) {
            fadeIn(track.fades[i].animation, track.fades[i].animationTime, track.fades[i - 1]);
        }
        fadeIn(current, currentTime, track.fades.back());
    }
}

void AnimationState::ForgetPose() {
    for (Track& track : tracks) {
        track.fades.clear();
        // The entries play on, but the next Replace cuts instead of fading.
        track.isStale = true;
    }
}

}  // namespace engine
