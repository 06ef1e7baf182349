/*
 * Turns the touches, wheel and mouse position of a frame into presses, clicks, drags, typing and
 * hover. Begin records what a finger went down on, Follow turns far enough movement into a drag of
 * a scroll view, and Release decides on the click. A drag takes the finger from the pressed
 * control, so that scrolling a list does not click its items.
 */
#include "engine/ui/pointers.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {

/// How far a pointer may stray, in layout pixels, before it drags.
constexpr float DRAG_THRESHOLD = 10;
/// What lies under a resting mouse is looked up once in this many frames.
constexpr int HOVER_PERIOD = 6;

bool IsUsable(const Control* control) {
    return control && control->AcceptsPointer() && HitMap::IsWithinReach(control->GetObject());
}

}  // namespace

// Only the nearest control counts: when it is unusable, the search does not go on to those above
// it.
Control* Pointers::ControlFor(const Object* widget) {
    Control* control = widget ? widget->GetComponentInParents<Control>() : nullptr;
    return IsUsable(control) ? control : nullptr;
}

ScrollView* Pointers::ViewFor(const Object* widget, Vec2 direction) {
    for (; widget; widget = widget->Parent()) {
        auto* view = widget->GetComponent<ScrollView>();
        if (IsUsable(view) && view->Range() * direction != Vec2(0)) return view;
    }
    return nullptr;
}

void Pointers::Dispatch(const InputState& input) {
    for (const Touch& touch : input.touches) {
        if (touch.phase == Touch::Phase::BEGAN) Begin(touch);
    }
    for (Pointer& pointer : pointers) {
        const auto touch = std::ranges::find(input.touches, pointer.finger, &Touch::fingerId);
        const bool isLost = touch == input.touches.end();
        if (!isLost) Follow(pointer, touch->position);
        if (isLost || touch->phase == Touch::Phase::ENDED) {
            EndDrag(pointer);
            // A lost touch has no last position, so its control is let go without a click.
            Release(pointer, isLost ? std::nullopt : std::optional(touch->position));
            pointer.hit = nullptr;
        }
    }
    std::erase_if(pointers,
                  [](const Pointer& pointer) { return !pointer.hit && !pointer.pressed && !pointer.dragged; });

    if (input.wheel != Vec2(0)) {
        if (ScrollView* view = ViewFor(Widgets::At(input.mousePosition), Vec2(1))) view->Turn(input.wheel);
    }
    if (TextField* field = TextField::Focused(); IsUsable(field)) field->Type(input);
    Hover(input);
}

void Pointers::Begin(const Touch& touch) {
    Object* hit = Widgets::At(touch.position);
    Control* control = ControlFor(hit);
    // Comes before the test for a hit, so that a touch on nothing also takes the focus away.
    if (TextField* field = TextField::Focused(); field && field != control) field->Blur();
    if (!hit) return;

    Pointer& pointer = pointers.emplace_back(Pointer{touch.fingerId, touch.position, hit});
    ScrollView* view = ViewFor(hit, Vec2(1));
    // A finger that catches a flying list is not choosing anything in it.
    if (view && !view->IsDragging() && (view->Halt() || view->IsOnBar(touch.position))) {
        control = view;
        BeginDrag(pointer, *view);
    }
    // A control held by another finger is not pressed twice, but this finger can still drag from
    // it.
    if (!control || control->IsPressed()) return;
    pointer.pressed = control;
    control->SetPressed(true);
    control->onPointerDown();
}

void Pointers::Follow(Pointer& pointer, Vec2 point) {
    if (pointer.pressed && !(pointer.pressed->IsPressed() && IsUsable(pointer.pressed))) Release(pointer, std::nullopt);
    if (pointer.dragged && !IsUsable(pointer.dragged)) EndDrag(pointer);

    // On a screen twice the layout's height, 18 screen pixels count as 9 and do not drag yet.
    const Vec2 moved = (point - pointer.start) * Canvas::LAYOUT_HEIGHT / Screen::Size().y;
    if (!pointer.dragged && glm::length(moved) > DRAG_THRESHOLD) {
        // The main direction picks the view first, so a sideways list inside a vertical one gets
        // the sideways drags.
        ScrollView* view = ViewFor(pointer.hit, std::abs(moved.x) > std::abs(moved.y) ? Vec2(1, 0) : Vec2(0, 1));
        if (!view) view = ViewFor(pointer.hit, Vec2(1));
        if (view && !view->IsDragging()) BeginDrag(pointer, *view);
    }
    if (pointer.dragged) pointer.dragged->Drag(point);
}

void Pointers::BeginDrag(Pointer& pointer, ScrollView& view) {
    if (pointer.pressed.Get() != &view) Release(pointer, std::nullopt);
    pointer.dragged = &view;
    // From where the finger went down, so the first Drag also covers the distance spent on the
    // threshold.
    view.BeginDrag(pointer.start);
}

void Pointers::EndDrag(Pointer& pointer) {
    ScrollView* view = std::exchange(pointer.dragged, nullptr);
    if (!view) return;
    // Without it Follow finds no view, so this finger cannot start a second drag.
    pointer.hit = nullptr;
    view->EndDrag();
}

void Pointers::Release(Pointer& pointer, std::optional<Vec2> point) {
    const Ref<Control> control = std::exchange(pointer.pressed, nullptr);
    if (!control) return;
    // Settled before the callbacks, which may move or hide widgets; usability is tested again
    // after them.
    const bool isClick = point && ControlFor(Widgets::At(*point)) == control;
    control->SetPressed(false);
    control->onPointerUp();
    if (isClick && IsUsable(control)) control->OnClick();
}

void Pointers::Hover(const InputState& input) {
    const bool hasMoved = std::exchange(lastMouse, input.mousePosition) != input.mousePosition;
    // A still mouse is looked up now and then too, because widgets can move under it.
    if (!hasMoved && Time::FrameCount() % HOVER_PERIOD != 0) return;
    if (hovered) hovered->isHovered = false;
    hovered = input.mousePosition.x < 0 ? nullptr : ControlFor(Widgets::At(input.mousePosition));
    if (hovered) hovered->isHovered = true;
}

}  // namespace engine
