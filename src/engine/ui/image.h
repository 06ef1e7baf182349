#pragma once

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the widget, keeping its borders; without a sprite, a plain colour.
class Image : public Graphic {
public:
    ENGINE_MEMBER_ENUM(Fill, NONE, HORIZONTAL, VERTICAL, RADIAL);

    static void Describe(Schema<Image>& schema);

    const Sprite* sprite = nullptr;
    /// Fits the sprite into the widget without distorting it.
    bool preserveAspect = false;
    /// Shows only `fillAmount` of the picture: from the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::NONE;
    float fillAmount = 1;
    Blend blend = Blend::NORMAL;
    /// Scales the borders of a sliced sprite.
    float borderScale = 1;
    bool flipX = false;

    void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
    void DrawHighlight(Painter& painter, const Affine& toScreen, Color light) override;

private:
    Box Area() const;
    void Paint(Painter& painter, const Affine& toScreen, Color tint, Blend mode) const;
};

}  // namespace engine
