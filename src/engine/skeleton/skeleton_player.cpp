/*
 * Joins a skeleton to its animation tracks and builds both from content. Each setup field that is
 * read rebuilds the figure from all fields known so far; from then on the advances drive its
 * tracks.
 */
#include "engine/skeleton/skeleton_player.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace engine {

void SkeletonPlayer::SetData(const SkeletonData& data) {
    figure = std::make_shared<Figure>(data);
}

void SkeletonPlayer::Advance(float seconds) {
    // Held here, because a listener may give this player another skeleton.
    if (const auto advancing = figure) advancing->state.Advance(seconds * timeScale);
}

void SkeletonPlayer::AdvanceByFrame() {
    Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void SkeletonPlayer::CheckSetup(Problems& problems) const {
    if (!figure) return;
    problems.Require(Data().HasSkin(InitialSkin()), fmt::format("the skeleton has no skin \"{}\"", setup.skin));
    // `ApplySetup` passes over an unknown animation without a word, so it is reported here.
    problems.Require(setup.animation.empty() || Data().FindAnimation(setup.animation),
                     fmt::format("the skeleton has no animation \"{}\"", setup.animation));
    for (const auto& [slot, attachment] : setup.attachments) {
        // An empty name asks for no attachment, so only the slot has to exist.
        problems.Require(attachment.empty() ? Data().HasSlot(slot) : Data().HasAttachment(slot, attachment),
                         fmt::format("the slot \"{}\" cannot wear \"{}\"", slot, attachment));
    }
}

void SkeletonPlayer::ApplySetup() {
    // Fields read before "skeleton" wait in `setup` until it is named.
    if (setup.skeleton.empty()) return;
    SetData(SkeletonData::Get(setup.skeleton));
    Skeleton& skeleton = figure->skeleton;
    skeleton.flipX = setup.flipX;
    skeleton.SetSkin(setup.skin);
    for (const auto& [slot, attachment] : setup.attachments) skeleton.SetAttachment(slot, attachment);
    if (const Animation* first = Data().FindAnimation(setup.animation))
        figure->state.SetAnimation(0, *first, setup.loop);
}

SkeletonPlayer::Figure& SkeletonPlayer::RequireFigure() const {
    if (figure) return *figure;
    const std::string problem = "a skeleton component is used before its \"skeleton\" is set";
    // A player is not itself a `Component`, so the cast finds out whether there is one to report.
    if (const auto* component = dynamic_cast<const Component*>(this)) Problems::Unusable(*component, problem);
    throw ContentError(problem);
}

}  // namespace engine
