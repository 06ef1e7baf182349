#pragma once

#include "engine/core/math.h"

namespace engine {

/// Places a widget in its parent's rectangle, y up.
struct RectTransform {
    /// Shares of the parent's rectangle. Where the two differ, the widget stretches with its parent.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    /// The share of its own rectangle that the widget's position names, and that it turns and scales about.
    Vec2 pivot{0.5f};
    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition{0};
    /// Added to the span between the anchors.
    Vec2 sizeDelta{0};
};

}  // namespace engine
