#pragma once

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
    float TrackTime() const;
    /// Jumps, without the events in between.
    void SetTrackTime(float seconds);
    /// The place in the animation: wrapped when it loops, else at most its end.
    float AnimationTime() const;
    float AnimationEnd() const { return animation->duration; }
    /// The entry queued after this one, or none.
    TrackEntry* Next() const;
};

/// Two tracks of animation, the second over the first for the bones that it keys.
class AnimationState {
public:
    /// Replaces what the track plays and has queued, with a short crossfade. An unknown name throws `ContentError`.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    /// Queues: it starts `delay` after the one before it started or, with none, when that ends or finishes its loop.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// What the track plays, or none. An entry that has ended stays.
    TrackEntry* Current(int track) const;
    void ClearTrack(int track);
    /// Fades the track out; it is empty from now on.
    void FadeOutTrack(int track, float seconds);

    /// Both are raised after the advance, so a listener may change the tracks.
    Signal<const SkeletonEvent&> onEvent;
    /// With the track and the animation, at each end of an entry or of one of its loops.
    Signal<int, const Animation&> onComplete;
};

}  // namespace engine
