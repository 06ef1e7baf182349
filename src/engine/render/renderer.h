#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Back to front. Content and `SetSortingLayer` spell the names in either case.
ENGINE_ENUM(SortingLayer, BACKGROUND, DEFAULT, STAGE, EFFECTS, UI, OVERLAY);

/// Something drawn while it is running, ordered by sorting layer, then sorting order, then depth (greater z behind).
class Renderer : public Behaviour {
public:
    static void Describe(Schema<Renderer>& schema);

    SortingLayer sortingLayer = SortingLayer::STAGE;
    int sortingOrder = 0;
    /// It hides the whole screen, so nothing behind it is drawn.
    bool coversScreen = false;

    void SetSortingLayer(std::string_view name);
    /// The upright box around what it draws, in the world.
    virtual Box Bounds() const = 0;
    virtual void Draw(Painter& painter) = 0;

    /// Draws every running renderer in order.
    static void DrawAll(Painter& painter);

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;
    /// From the object to the world as it is drawn: between physics steps, under a body.
    Affine DrawnLocalToWorld() const;

private:
    std::size_t registryIndex = 0;
    std::uint64_t serial = 0;
};

}  // namespace engine
