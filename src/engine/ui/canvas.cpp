/*
 * Fits canvases to the screen and draws their widgets. A root canvas outside world mode gets the
 * screen's size in layout units and a scale to match, while a canvas inside another fills its
 * parent unless it has a rectangle of its own. Enabling places a canvas and, if its root is not in
 * world mode, lists it as running, which is where pointer handling finds it. Drawing walks the
 * widgets with their inherited state and skips what cannot be seen.
 */
#include "engine/ui/canvas.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/running.h"
#include "engine/ui/widget_state.h"

namespace engine {

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Mask);

namespace {

/// How far outside its rectangle a graphic may still paint, as a share of the screen's height.
constexpr float OVERHANG = 0.6f;
constexpr RectTransform FILLING{.anchorMin = Vec2(0), .anchorMax = Vec2(1)};

// Screen pixels for one layout unit: 1.5 on a screen 1080 high.
float LayoutScale() {
    return Screen::Size().y / Canvas::LAYOUT_HEIGHT;
}

/// Changes the painter's clip only between widgets that differ in it, since each change ends a batch.
class Clipper {
public:
    explicit Clipper(Painter& target) : painter(target) {}
    Clipper(const Clipper&) = delete;
    // Removes the last clip, so that the painter's pushes and pops balance.
    ~Clipper() { Set(std::nullopt); }

    // Holds at most one pushed clip: the old one is popped first, so clips replace each other and
    // do not nest.
    void Set(const std::optional<Box>& clip) {
        if (clip && current && clip->min == current->min && clip->max == current->max) return;
        if (current) painter.PopClip();
        if (clip) painter.PushClip(*clip);
        current = clip;
    }

private:
    Painter& painter;
    std::optional<Box> current;
};

bool MayShow(const Object& widget, const WidgetState& state) {
    const Box visible = state.VisibleArea();
    if (visible.Size().x <= 0 || visible.Size().y <= 0) return false;
    const Box area = state.toScreen * widget.LocalRect();
    // The overhang counts twice because it is added on both sides: on a screen 1000 high the box
    // grows by 600 each way.
    return visible.Overlaps(Box::Around(area.Center(), area.Size() + 2 * OVERHANG * Screen::Size().y));
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Renderer>()
        .Field("mode", &Canvas::mode)
        .Field("receivesInput", &Canvas::receivesInput)
        .Field("modal", &Canvas::modal)
        .Custom("sortingLayer", [](Canvas& canvas, const Value& value) {
            Read(value, canvas.sortingLayer);
            // Keeps OnCreate from replacing the chosen layer with the overlay one.
            canvas.isLayerChosen = true;
        });
}

const Canvas& Canvas::Root() const {
    const Object* parent = GetObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Vec2 Canvas::Centre() const {
    const bool standsApart = mode == Mode::CAMERA && worldCamera && worldCamera != Camera::Main();
    // A camera other than the main one moves the layout to where that camera's position appears on
    // the screen.
    return standsApart ? Camera::WorldToScreen(worldCamera->Position()) : Screen::Size() / 2.f;
}

Affine Canvas::ToScreen() const {
    // Not through the camera, so that nothing trembles while that moves.
    if (mode != Mode::WORLD) return Affine::From(Centre(), 0, Vec2(LayoutScale()));
    return Camera::WorldToScreen() * DrawnLocalToWorld();
}

void Canvas::Place() {
    if (mode == Mode::WORLD) return;
    Object& root = GetObject();
    if (&Root() != this) {
        // The scale and rectangle were written while this was a root canvas, so they are undone
        // once it lies inside another. A rectangle that did not come from here is kept.
        if (coversView) root.SetLocalScale(Vec2(1));
        if (std::exchange(coversView, false) || !root.rect) root.rect = FILLING;
        return;
    }
    coversView = true;
    // On a 1920 by 1080 screen the scale is 1.5, so the layout is 1280 by 720.
    root.rect = RectTransform{.sizeDelta = Screen::Size() / LayoutScale()};
    const Vec2 centre = Centre();
    root.SetLocalScale(Vec2(mode == Mode::OVERLAY ? LayoutScale() : 1 / PIXELS_PER_UNIT));
    // The depth is kept, since it helps to order canvases.
    root.SetPosition({mode == Mode::OVERLAY ? centre : Camera::ScreenToWorld(centre), root.Position().z});
}

Box Canvas::Bounds() const {
    if (Root().mode != Mode::WORLD) return Camera::WorldToScreen().Inverse() * Box{Vec2(0), Screen::Size()};
    Box area = GetObject().LocalRect();
    // Only direct children widen the area; widgets deeper down that reach outside them are not
    // counted.
    for (const Object* child : GetObject().Children()) area.Enclose(child->LocalToParent() * child->LocalRect());
    return DrawnLocalToWorld() * area;
}

void Canvas::Draw(Painter& painter) {
    Clipper clipper(painter);
    WidgetState::Walk(*this, [&](const Object& widget, const WidgetState& state) {
        for (const auto& component : widget.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // The cheap tests come first, and the clip is set only for a graphic that will be
            // drawn, so hidden ones do not end a batch.
            if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0 || !MayShow(widget, state)) continue;
            clipper.Set(state.clip);
            const Color tint = graphic->color * state.tint;
            graphic->Draw(painter, state.drawnToScreen, tint);
            if (state.highlight > 0) {
                graphic->DrawHighlight(painter, state.drawnToScreen, tint.WithAlpha(tint.a * state.highlight));
            }
        }
    });
}

void Canvas::OnCreate() {
    if (mode == Mode::OVERLAY && !isLayerChosen) sortingLayer = SortingLayer::OVERLAY;
    Place();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Place();
    if (Root().mode != Mode::WORLD) Running<Canvas>().push_back(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // Does nothing for a canvas that was not listed.
    std::erase(Running<Canvas>(), this);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Between(0, 1)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace engine
