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
    Actions onBeginDrag, onDrag, onEndDrag;
    /// A track whose first child is the thumb.
    Ref<Object> scrollBar;

    /// 0 at the left or bottom end, 1 at the right or top end.
    Vec2 NormalizedPosition() const;
    /// Also ends any inertia.
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return isDragging; }

    /// Scrolls no further than is needed to show a widget of the content.
    void Reveal(const Object& widget);
    /// Keeps the content within its ends, and the scroll bar in step with it.
    void Settle();
    bool DimsWhenLocked() const override { return false; }
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    friend class Pointers;
    /// These take screen points.
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    bool IsOnBar(Vec2 point) const;
    void Turn(Vec2 wheel);
    /// Ends any motion of its own; true when that was too fast to aim at anything.
    bool Halt();

    const Object& Viewport() const { return viewport ? *viewport : GetObject(); }
    Box InViewport(const Object& widget) const;
    /// How far the content can move along each axis.
    Vec2 Range() const;
    /// Moves the content as far as its ends allow, and returns how far that was.
    Vec2 Move(Vec2 distance);
    void Scroll(Vec2 distance);
    void DragBar(Vec2 point);
    void PlaceThumb();
    float ThumbShare() const;
    int MainAxis() const { return vertical ? 1 : 0; }

    Vec2 velocity{0}, wheelDistance{0}, lastPoint{0};
    bool isDragging = false, isDraggingBar = false, isNotifying = false;
};

}  // namespace engine
