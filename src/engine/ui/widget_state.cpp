/*
 * Works out how a widget is placed, tinted, clipped and locked by everything on and above it. Of
 * climbs to the root canvas and applies each level on the way back down, while Walk starts from a
 * canvas and passes a state down to its children. Both go through Entered and ApplyComponents, so
 * drawing order walks and single lookups agree.
 */
#include "engine/ui/widget_state.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

constexpr Color DIMMED{0.52f, 0.52f, 0.55f, 1};
constexpr Color PRESSED{0.82f, 0.82f, 0.82f, 1};
constexpr float HOVER_LIGHT = 0.16f;
/// A held control shrinks by this share, but a large one by no more than this many pixels.
constexpr float PRESS_SHARE = 0.08f, PRESS_PIXELS = 12;
/// One under the mouse swells by this share of that, since light alone hardly shows on dark wood.
constexpr float HOVER_SWELL = 0.6f;

void ApplyControl(WidgetState& state, Control& control) {
    state.control = &control;
    // The isDimmed flag passes down to children, so a control inside a locked control is not
    // darkened twice.
    if (!(control.interactable && state.interactable) && control.DimsWhenLocked() && !state.isDimmed) {
        state.isDimmed = true;
        state.tint = state.tint * DIMMED;
    }
    const float press = control.PressAmount();
    // Hover fades out as the press grows, so the swell does not work against the shrinking.
    const float hover = control.HoverAmount() * (1 - press);
    state.highlight = std::max(state.highlight, HOVER_LIGHT * hover);
    if (press <= 0 && hover <= 0) return;

    const Box area = control.GetObject().LocalRect();
    // A 200 by 100 control gives min(0.08, 12 / 200) = 0.06: pressed it is drawn at 94%, hovered
    // at 103.6%. The 1 keeps an empty rectangle from dividing by zero.
    const float give = (press - HOVER_SWELL * hover) *
                       std::min(PRESS_SHARE, PRESS_PIXELS / std::max({area.Size().x, area.Size().y, 1.f}));
    // The shift by center times give makes up for the scaling, so the centre stays in place.
    state.drawnToScreen = state.drawnToScreen * Affine::From(area.Center() * give, 0, Vec2(1 - give));
    state.tint = state.tint * Lerp(WHITE, PRESSED, press);
}

void ApplyComponents(WidgetState& state, const Object& widget) {
    Control* control = nullptr;
    for (const auto& component : widget.Components()) {
        // Controls are taken before the enabled check, so a disabled one still becomes the state's
        // control.
        if (auto* found = dynamic_cast<Control*>(component.get())) {
            control = found;
        } else if (!component->IsEnabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            state.tint.a *= Clamp01(group->alpha);
            state.interactable &= group->interactable;
            state.blocksPointer &= group->blocksPointer;
        } else if (dynamic_cast<const Mask*>(component.get())) {
            state.clip = Intersection(state.VisibleArea(), state.toScreen * widget.LocalRect());
        }
    }
    // Applied after the loop, so a CanvasGroup on the same widget can lock the control whatever
    // the order of the components.
    if (control) ApplyControl(state, *control);
}

// The state is taken by value, so what one child changes does not reach its siblings.
WidgetState Entered(WidgetState state, const Object& child) {
    const Affine toParent = child.LocalToParent();
    state.toScreen = state.toScreen * toParent;
    state.drawnToScreen = state.drawnToScreen * toParent;
    ApplyComponents(state, child);
    return state;
}

void WalkFrom(Object& widget, const WidgetState& state, const WidgetState::Visitor& visit) {
    // Groups only multiply alpha by 0 to 1, so nothing below a fully transparent widget could show
    // again.
    if (state.tint.a <= 0) return;
    visit(widget, state);
    for (Object* child : widget.Children()) {
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) WalkFrom(*child, Entered(state, *child), visit);
    }
}

}  // namespace

WidgetState WidgetState::Of(const Object& widget) {
    const Object* parent = widget.Parent();
    if (parent && parent->GetComponentInParents<Canvas>()) return Entered(Of(*parent), widget);

    WidgetState state;
    const Canvas* canvas = widget.GetComponent<Canvas>();
    state.drawnToScreen = state.toScreen =
        canvas ? canvas->ToScreen() : Camera::WorldToScreen() * widget.LocalToWorld();
    ApplyComponents(state, widget);
    return state;
}

void WidgetState::Walk(const Canvas& canvas, const Visitor& visit) {
    WalkFrom(canvas.GetObject(), Of(canvas.GetObject()), visit);
}

Box WidgetState::VisibleArea() const {
    return clip.value_or(Box{Vec2(0), Screen::Size()});
}

Box Intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace engine
