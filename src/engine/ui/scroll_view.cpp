/*
 * Moves a content widget within a viewport by dragging, wheel and momentum, and keeps a scroll bar
 * in step. Drag, DragBar, Reveal and OnFrame each work out a distance and hand it to Scroll, which
 * lets Move clamp it and raises onScrolled if the content moved; SetNormalizedPosition and Settle
 * call Move directly and raise nothing. Drag leaves its smoothed speed in `velocity`, and OnFrame
 * spends that, and the wheel's distance, once the drag is over.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/core/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/running.h"
#include "engine/ui/widget_state.h"
#include "engine/ui/widgets.h"

namespace engine {

ENGINE_REGISTER(ScrollView);

namespace {

// Lengths are layout pixels, and rates are for each second.
constexpr float WHEEL_STEP = 110;
constexpr float WHEEL_RATE = 18;
constexpr float FRICTION_RATE = 4;
// Coasting stops below the first; a catch above the second counts as stopping the list, not as a
// press on an item.
constexpr float RESTING_SPEED = 10, AIMING_SPEED = 200;
/// How quickly the speed at release follows the pointer's.
constexpr float TRACKING_RATE = 25;
constexpr float SHORTEST_THUMB = 0.1f;
constexpr float BAR_REACH = 8;

/// The share of a distance that is covered in this frame at a rate.
float ShareThisFrame(float rate) {
    // The exponential makes the motion independent of the frame rate: at rate 18 and 60 frames a
    // second it gives about 0.26.
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

Vec2 ScreenToLocal(const Object& widget, Vec2 point) {
    return WidgetState::Of(widget).toScreen.Inverse() * point;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Control>()
        .Field("viewport", &ScrollView::viewport)
        .Field("content", &ScrollView::content)
        .Field("scrollBar", &ScrollView::scrollBar)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("onBeginDrag", &ScrollView::onBeginDrag)
        .Field("onDrag", &ScrollView::onDrag)
        .Field("onEndDrag", &ScrollView::onEndDrag);
}

void ScrollView::Check(Problems& problems) const {
    problems.Require(content && content->rect, "a scroll view needs a widget as its content");
}

Box ScrollView::InViewport(const Object& widget) const {
    // Not through the world, which has no inverse while a popup grows from nothing.
    Box box = widget.LocalRect();
    for (const Object* at = &widget; at && at != &Viewport(); at = at->Parent()) box = at->LocalToParent() * box;
    return box;
}

Vec2 ScrollView::Range() const {
    if (!content) return Vec2(0);
    const Vec2 excess = InViewport(*content).Size() - Viewport().LocalRect().Size();
    return glm::max(excess, Vec2(0)) * Vec2(horizontal, vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        if (range[axis] > 0)
            position[axis] = (Viewport().LocalRect().min - InViewport(*content).min)[axis] / range[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // A listener that only echoes the position must not stop the motion that it was told of.
    if (!isNotifying) Halt();
    // The layout may still be due, and Range depends on the content's size.
    if (content && content->GetComponent<LayoutGroup>()) Widgets::Layout();
    // From 1 to 0 over a range of 500 the content moves up by 500.
    Move((NormalizedPosition() - position) * Range());
}

Vec2 ScrollView::Move(Vec2 distance) {
    if (!content || !content->rect) return Vec2(0);
    const Box view = Viewport().LocalRect(), box = InViewport(*content);
    // Content from -500 to 400 in a view from 0 to 400 may move by 0 to 500.
    const Vec2 least = view.max - box.max, most = view.min - box.min;
    for (const int axis : {0, 1}) {
        if (!(axis ? vertical : horizontal) || std::isnan(distance[axis])) {
            distance[axis] = 0;
        } else if (least[axis] <= most[axis]) {
            distance[axis] = Clamp(distance[axis], least[axis], most[axis]);
        } else {
            // Content that fits rests at the side that its pivot names.
            distance[axis] = Lerp(most[axis], least[axis], content->rect->pivot[axis]);
        }
    }
    content->rect->anchoredPosition += distance;
    return distance;
}

void ScrollView::Scroll(Vec2 distance) {
    if (distance == Vec2(0) || Move(distance) == Vec2(0)) return;
    isNotifying = true;
    onScrolled(NormalizedPosition());
    isNotifying = false;
}

void ScrollView::Reveal(const Object& widget) {
    const Box view = Viewport().LocalRect(), box = InViewport(widget);
    Halt();
    // At most one term is nonzero on an axis where the widget is no larger than the view: 30 below
    // the bottom edge moves the content up by 30, and a widget in sight moves nothing.
    Scroll(glm::max(view.min - box.min, Vec2(0)) + glm::min(view.max - box.max, Vec2(0)));
}

void ScrollView::Settle() {
    // A zero distance still brings back content that has passed its ends, say after it shrank.
    Move(Vec2(0));
    if (scrollBar) PlaceThumb();
}

float ScrollView::ThumbShare() const {
    const float view = Viewport().LocalRect().Size()[MainAxis()];
    // 400 of 900 in view gives 0.44; the minimum keeps the thumb of long content large enough to
    // grab.
    return std::max(SHORTEST_THUMB, view / (view + Range()[MainAxis()]));
}

void ScrollView::PlaceThumb() {
    const int axis = MainAxis();
    scrollBar->SetActive(Range()[axis] >= 1);
    if (!scrollBar->IsActiveSelf() || scrollBar->Children().empty()) return;
    if (auto& thumb = scrollBar->Children().front()->rect) {
        // The thumb travels over what it leaves free of the track: at share 0.4, position 1 puts
        // it from 0.6 to 1.
        thumb->anchorMin[axis] = NormalizedPosition()[axis] * (1 - ThumbShare());
        thumb->anchorMax[axis] = thumb->anchorMin[axis] + ThumbShare();
    }
}

bool ScrollView::IsOnBar(Vec2 point) const {
    if (!scrollBar || !scrollBar->IsActive()) return false;
    const Box bar = scrollBar->LocalRect();
    return Box::Around(bar.Center(), bar.Size() + 2 * BAR_REACH).Contains(ScreenToLocal(*scrollBar, point));
}

void ScrollView::BeginDrag(Vec2 point) {
    Halt();
    isDragging = true;
    // Settled once, so a bar drag goes on when the pointer leaves the bar.
    isDraggingBar = IsOnBar(point);
    lastPoint = point;
    onBeginDrag();
}

void ScrollView::Drag(Vec2 point) {
    const Vec2 from = std::exchange(lastPoint, point);
    if (isDraggingBar) {
        DragBar(point);
    } else {
        const Vec2 distance = WidgetState::Of(Viewport()).toScreen.Inverse().Direction(point - from);
        // Eased so that one jerky frame does not set the speed, and a finger that rests before
        // letting go flings little. The floor keeps the division finite when no time has passed.
        velocity = Lerp(velocity, distance / std::max(Time::UnscaledDelta(), 1e-3f), ShareThisFrame(TRACKING_RATE));
        Scroll(distance);
    }
    if (point != from) onDrag();
}

void ScrollView::DragBar(Vec2 point) {
    const int axis = MainAxis();
    if (!scrollBar || Range()[axis] < 1) return;
    const Box bar = scrollBar->LocalRect();
    const float along = (ScreenToLocal(*scrollBar, point) - bar.min)[axis] / bar.Size()[axis];
    Vec2 position = NormalizedPosition();
    // The inverse of PlaceThumb, with the thumb's middle under the pointer: 0.5 along the track at
    // share 0.4 gives 0.3 / 0.6 = 0.5. Move clamps what falls beyond the ends.
    position[axis] = (along - ThumbShare() / 2) / (1 - ThumbShare());
    Scroll((NormalizedPosition() - position) * Range());
}

void ScrollView::EndDrag() {
    if (!std::exchange(isDragging, false)) return;
    onEndDrag();
}

// Turns add up here and OnFrame spends them over the next frames; a positive y moves the content
// down.
void ScrollView::Turn(Vec2 wheel) {
    // Most mice have one wheel, so it serves a view that only moves sideways too.
    wheelDistance -= WHEEL_STEP * (vertical ? wheel : Vec2(wheel.x - wheel.y, 0));
    onDrag();
}

bool ScrollView::Halt() {
    wheelDistance = Vec2(0);
    return glm::length(std::exchange(velocity, Vec2(0))) > AIMING_SPEED;
}

void ScrollView::OnFrame() {
    if (isDragging || (velocity == Vec2(0) && wheelDistance == Vec2(0))) return;
    const Vec2 before = NormalizedPosition();
    const Vec2 turned = wheelDistance * ShareThisFrame(WHEEL_RATE);
    wheelDistance -= turned;
    velocity *= 1 - ShareThisFrame(FRICTION_RATE);
    Scroll(turned + velocity * Time::UnscaledDelta());

    const bool isSpent = glm::length(velocity) < RESTING_SPEED && glm::length(wheelDistance) < 0.5f;
    // An unchanged position means that the content is at an end, where leftover speed would do
    // nothing.
    if (isSpent || NormalizedPosition() == before) Halt();
}

void ScrollView::OnEnable() {
    Running<ScrollView>().push_back(this);
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    Halt();
    std::erase(Running<ScrollView>(), this);
}

}  // namespace engine
