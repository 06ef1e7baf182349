#pragma once

#include "engine/content/schema.h"
#include "engine/skeleton/animation_state.h"

namespace engine {

/// A skeleton with its tracks: what the skeletons in the world and those in a canvas have in common.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    /// The speed of both tracks.
    float timeScale = 1;
    bool unscaled = false;

    /// Becomes a fresh skeleton of this kind, with empty tracks.
    void SetData(const SkeletonData& data);
    /// False until content or `SetData` has named a skeleton; the three accessors throw `ContentError` until then.
    bool HasSkeleton() const { return figure != nullptr; }
    Skeleton& GetSkeleton() const { return RequireFigure().skeleton; }
    const SkeletonData& Data() const { return GetSkeleton().Data(); }
    AnimationState& State() const { return RequireFigure().state; }
    /// The skin that content gave it, or else the skeleton's first.
    const std::string& InitialSkin() const { return setup.skin.empty() ? Data().skins.front().name : setup.skin; }

    /// Advances by `seconds` times `timeScale`, on top of the frame's own advance.
    void Advance(float seconds);

protected:
    template <class T>
    static void DescribePlayer(Schema<T>& schema) {
        schema.Field("timeScale", &T::timeScale).AtLeast(0).Field("unscaled", &T::unscaled);
        schema.Custom("skeleton", &ReadSetup<T, &Setup::skeleton>).Custom("skin", &ReadSetup<T, &Setup::skin>);
        schema.Custom("animation", &ReadSetup<T, &Setup::animation>).Custom("loop", &ReadSetup<T, &Setup::loop>);
        schema.Custom("attachments", &ReadSetup<T, &Setup::attachments>).Custom("flipX", &ReadSetup<T, &Setup::flipX>);
    }

    void AdvanceByFrame();
    void CheckSetup(Problems& problems) const;

private:
    struct Setup {
        std::string skeleton, skin, animation;
        std::map<std::string, std::string> attachments;
        bool loop = true;
        bool flipX = false;
    };
    struct Figure {
        explicit Figure(const SkeletonData& data) : skeleton(data) {}
        Skeleton skeleton;
        AnimationState state{skeleton};
    };

    /// Fields come in any order, so each one applies all that is known so far.
    template <class T, auto FIELD>
    static void ReadSetup(T& component, const Value& value) {
        SkeletonPlayer& player = component;
        Read(value, player.setup.*FIELD);
        player.ApplySetup();
    }
    void ApplySetup();
    Figure& RequireFigure() const;

    Setup setup;
    std::shared_ptr<Figure> figure;
};

}  // namespace engine
