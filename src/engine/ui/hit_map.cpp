/*
 * Records which widgets stop pointers and finds the topmost one at a point. Areas are added canvas
 * by canvas from back to front, so searches run from the end. They hold plain pointers and copied
 * transforms, so a map must not outlive its widgets and does not follow their movement.
 */
#include "engine/ui/hit_map.h"

#include <tuple>

#include "engine/ui/control.h"
#include "engine/ui/running.h"
#include "engine/ui/widget_state.h"

namespace engine {

namespace {

bool StopsPointer(const Object& widget, const WidgetState& state) {
    if (!state.blocksPointer) return false;
    // A control's own object stops pointers even without a graphic.
    if (state.control && &state.control->GetObject() == &widget) return true;
    const auto* graphic = widget.GetComponent<Graphic>();
    if (!graphic || !graphic->IsRunning()) return false;
    return graphic->blocksPointer || (state.control && state.control->graphic == graphic);
}

}  // namespace

HitMap::HitMap() {
    for (const Canvas* canvas : Canvases()) {
        if (!canvas->receivesInput || !canvas->Root().receivesInput || !IsWithinReach(canvas->GetObject())) continue;
        WidgetState::Walk(*canvas, [this](Object& widget, const WidgetState& state) {
            if (!StopsPointer(widget, state)) return;
            const Box visible = Intersection(state.VisibleArea(), state.toScreen * widget.LocalRect());
            if (visible.Size().x > 0 && visible.Size().y > 0) areas.push_back({&widget, state.toScreen, visible});
        });
    }
}

Object* HitMap::At(Vec2 point) const {
    const auto found = std::find_if(areas.rbegin(), areas.rend(), [point](const Area& area) {
        // The visible box of a turned widget is larger than the widget, so the point is also
        // tested in the widget's own space.
        return area.visible.Contains(point) && area.widget->LocalRect().Contains(area.toScreen.Inverse() * point);
    });
    return found == areas.rend() ? nullptr : found->widget;
}

std::vector<Canvas*> HitMap::Canvases() {
    std::vector<Canvas*> canvases = Running<Canvas>();
    // Canvases that tie keep the order in which they were enabled; a greater z lies further back.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->sortingLayer, canvas->sortingOrder, -canvas->Position().z);
    });
    return canvases;
}

Canvas* HitMap::Modal() {
    // Skips the sort when nothing is modal, and ensures that the search below finds one.
    if (std::ranges::none_of(Running<Canvas>(), &Canvas::modal)) return nullptr;
    const std::vector<Canvas*> canvases = Canvases();
    return *std::find_if(canvases.rbegin(), canvases.rend(), std::mem_fn(&Canvas::modal));
}

bool HitMap::IsWithinReach(const Object& widget) {
    const Canvas* modal = Modal();
    if (!modal) return true;
    const Object* at = &widget;
    while (at && at != &modal->GetObject()) at = at->Parent();
    // The climb ends at the modal canvas's object for widgets inside it, and at null for the rest.
    return at != nullptr;
}

}  // namespace engine
