#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something that a canvas draws in its widget's rectangle, parents before children.
class Graphic : public Behaviour {
public:
    static void Describe(Schema<Graphic>& schema);

    Color color;
    /// Stops pointers. The graphic of a control always does.
    bool blocksPointer = false;

    /// `tint` is the colour with every group's alpha and the control's state applied.
    virtual void Draw(Painter& painter, const Affine& toScreen, Color tint) = 0;
    /// Adds `light` to what `Draw` has just drawn, for a control under the mouse.
    virtual void DrawHighlight(Painter& /*painter*/, const Affine& /*toScreen*/, Color /*light*/) {}
};

}  // namespace engine
