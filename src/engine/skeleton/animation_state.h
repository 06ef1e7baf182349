#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

/// An animation on a track. A pointer to one is good until that track changes.
struct TrackEntry {
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;

    const std::string& Name() const { return animation->name; }
    /// How long it has played.
    float TrackTime() const { return trackTime; }
    /// Jumps, without the events in between.
    void SetTrackTime(float seconds);
    /// The place in the animation: wrapped when it loops, else at most its end.
    float AnimationTime() const;
    float AnimationEnd() const { return animation->duration; }
    /// The entry queued after this one, or none.
    TrackEntry* Next() const { return next.get(); }

private:
    friend class AnimationState;

    AnimationState* state = nullptr;
    float trackTime = 0;
    std::unique_ptr<TrackEntry> next;
    /// The track time at which `next` takes over.
    float handOverTime = 0;
};

/// Two tracks of animation, the second over the first for the bones that it keys.
class AnimationState {
public:
    /// The skeleton takes its pose from these tracks from now on, and must outlive them.
    explicit AnimationState(Skeleton& posed);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Replaces what the track plays and has queued, with a short crossfade unless the track was empty.
    /// An unknown name throws `ContentError`.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    /// Queues: it starts `delay` after the one before it started or, with none, when that ends or finishes its loop.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// What the track plays, or none. An entry that has ended stays.
    TrackEntry* Current(int track) const { return TrackAt(track).current.get(); }
    void ClearTrack(int track);
    /// Fades the track out; it is empty from now on.
    void FadeOutTrack(int track, float seconds);

    /// Moves time on and raises the events crossed. It poses nothing: that waits until someone asks for the pose.
    void Advance(float seconds);

    /// Both are raised after the advance, so a listener may change the tracks.
    Signal<const SkeletonEvent&> onEvent;
    /// With the track and the animation, at each end of an entry or of one of its loops.
    Signal<int, const Animation&> onComplete;

private:
    friend struct TrackEntry;
    friend class Skeleton;

    /// What a track played before a change, stopped where it was, while the change fades in over it.
    struct Fade {
        const Animation* animation;
        float animationTime;
        float elapsed, duration;
    };
    struct Track {
        std::unique_ptr<TrackEntry> current;
        /// Oldest first.
        std::vector<Fade> fades;
        /// The current entry belongs to a pose that has been reset, so nothing fades from it.
        bool isStale = false;
    };
    /// An event or, without one, a completion.
    struct Notice {
        int track;
        const Animation* animation;
        const SkeletonEvent* event;
    };

    Track& TrackAt(int track) { return tracks.at(static_cast<std::size_t>(track)); }
    const Track& TrackAt(int track) const { return tracks.at(static_cast<std::size_t>(track)); }
    const Animation& Require(std::string_view name) const;
    std::unique_ptr<TrackEntry> MakeEntry(int track, const Animation& animation, bool loop);
    void Replace(Track& track, std::unique_ptr<TrackEntry> entry, float fadeSeconds);
    void AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices);
    static void Play(TrackEntry& entry, float until, std::vector<Notice>& notices);
    void ApplyTo(Pose& pose) const;
    void ForgetPose();

    Skeleton& skeleton;
    std::array<Track, 2> tracks;
};

}  // namespace engine
