/*
 * Lays out the running canvases, passes input to the controls and reports what is on screen.
 * DispatchInput, Controls and ScrollIntoView run Layout first and so use current positions; At,
 * ScreenRect and VisibleTexts read them as they stand. Controls and VisibleTexts gather their
 * results by walking each canvas from HitMap with WidgetState.
 */
#include "engine/ui/widgets.h"

#include "engine/ui/hit_map.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointers.h"
#include "engine/ui/running.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_state.h"

namespace engine {

namespace {

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// A point at which a click reaches the control: the middle of what shows of it, or else one nearer its edges.
std::optional<Vec2> ClickPoint(const Control& control, const WidgetState& state, const HitMap& hits) {
    if (!control.AcceptsPointer()) return std::nullopt;
    // The control's own rectangle is tried first, then that of its graphic, which may lie on
    // another object.
    for (const Object* widget : {&control.GetObject(), control.graphic ? &control.graphic->GetObject() : nullptr}) {
        if (!widget) continue;
        const Box area = Intersection(state.VisibleArea(), Widgets::ScreenRect(*widget));
        // Nine points are tried, the middle first, then 15% and 85% along each axis, so a partly
        // covered control can still be reached.
        for (const float y : {0.5f, 0.15f, 0.85f}) {
            for (const float x : {0.5f, 0.15f, 0.85f}) {
                const Vec2 point = area.min + area.Size() * Vec2(x, y);
                // A point counts only if the topmost widget there leads to this very control;
                // otherwise something covers it.
                if (Pointers::ControlFor(hits.At(point)) == &control) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Object* Widgets::At(Vec2 screenPoint) {
    return HitMap().At(screenPoint);
}

Box Widgets::ScreenRect(const Object& widget) {
    return WidgetState::Of(widget).toScreen * widget.LocalRect();
}

void Widgets::Layout() {
    for (Canvas* canvas : Running<Canvas>()) canvas->Place();

    std::vector<LayoutGroup*> groups = Running<LayoutGroup>();
    // Stretch runs from the outermost group inwards, so a parent has its size before its children
    // take theirs from it. Texts are fitted next, and Arrange then runs from the innermost
    // outwards, so a group places children whose own contents are already arranged.
    std::ranges::stable_sort(groups, {}, [](const LayoutGroup* group) { return Depth(group->GetObject()); });
    for (LayoutGroup* group : groups) group->Stretch();
    for (Text* text : Running<Text>()) text->FitRect();
    std::for_each(groups.rbegin(), groups.rend(), std::mem_fn(&LayoutGroup::Arrange));

    // A copy, because showing a scroll bar runs hooks.
    for (ScrollView* view : std::vector(Running<ScrollView>())) view->Settle();
}

void Widgets::DispatchInput() {
    // Static, so what it holds about pointers lasts from frame to frame.
    static Pointers pointers;
    Layout();
    Input::SetCaptured(HitMap::Modal() != nullptr);
    pointers.Dispatch(Input::Raw());
}

Signal<Control&>& Widgets::Clicked() {
    static Signal<Control&> clicked;
    return clicked;
}

std::vector<Widgets::ControlReport> Widgets::Controls() {
    Layout();
    const HitMap hits;
    std::vector<ControlReport> reports;
    for (const Canvas* canvas : HitMap::Canvases()) {
        WidgetState::Walk(*canvas, [&](const Object& widget, const WidgetState& state) {
            Control* control = state.control;
            // Children inherit the control in their state, so only the widget that carries it
            // makes a report; otherwise a button would appear again for its label.
            if (!control || &control->GetObject() != &widget || !control->IsRunning()) return;
            if (dynamic_cast<ScrollView*>(control)) return;
            reports.push_back({control, control->Labels(), ClickPoint(*control, state, hits)});
        });
    }
    return reports;
}

void Widgets::ScrollIntoView(const Object& widget) {
    Layout();
    // Goes from the innermost scroll view outwards, so each outer view reveals the widget where
    // the inner ones have left it.
    for (const Object* above = widget.Parent(); above; above = above->Parent()) {
        if (auto* view = above->GetComponent<ScrollView>()) view->Reveal(widget);
    }
}

std::vector<std::string> Widgets::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : HitMap::Canvases()) {
        WidgetState::Walk(*canvas, [&texts](const Object& widget, const WidgetState& state) {
            const auto* text = widget.GetComponent<Text>();
            if (!text || !text->IsRunning() || text->color.a <= 0 || text->GetText().empty()) return;
            // An axis scaled to zero leaves the text no area, though its rectangle could still
            // count as overlapping the screen.
            const bool isFlat = state.toScreen.x == Vec2(0) || state.toScreen.y == Vec2(0);
            if (!isFlat && state.VisibleArea().Overlaps(state.toScreen * widget.LocalRect())) {
                texts.push_back(text->GetText());
            }
        });
    }
    return texts;
}

}  // namespace engine
