#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Moves `content` inside `viewport` by drag and wheel, with inertia.
class ScrollView : public Control {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// The viewport is the view's own object unless set.
    Ref<Object> viewport, content;
    bool horizontal = false, vertical = true;
    /// Raised with the normalized position when the player, or inertia, has moved the content.
    Signal<Vec2> onScrolled;

    /// 0 at the left or bottom end, 1 at the right or top end.
    Vec2 NormalizedPosition() const;
    /// Also ends any inertia.
    void SetNormalizedPosition(Vec2 position);
};

}  // namespace engine
