#include "engine/ui/checked_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// An object without a rectangle, such as the root of a scene or a canvas, stands for the screen.
Vec2 SizeOfParent(const Object& widget) {
    const Object* parent = widget.Parent();
    return parent && parent->rect ? CheckedLayout::SizeOf(*parent) : CheckedLayout::SCREEN;
}

/// A column gives its children the width of its room, and a row the height, when they are to stretch.
void Stretch(const Object& item, Vec2& size) {
    const Object* container = item.Parent();
    const auto* group = container ? container->GetComponent<LayoutGroup>() : nullptr;
    if (!group || !group->stretch || !item.IsActiveSelf() || item.GetComponent<LayoutIgnore>()) return;
    const bool isRow = dynamic_cast<const RowLayout*>(group), isColumn = dynamic_cast<const ColumnLayout*>(group);
    if (!isRow && !isColumn) return;
    const int across = isRow ? 1 : 0;
    size[across] = (SizeOfParent(item) - group->paddingMin - group->paddingMax)[across];
}

Box PivotBox(Vec2 size, Vec2 pivot) {
    return {-size * pivot, size * (Vec2(1) - pivot)};
}

}  // namespace

Vec2 CheckedLayout::SizeOf(const Object& widget) {
    if (!widget.rect) return SCREEN;
    const RectTransform& rect = *widget.rect;
    Vec2 size = rect.sizeDelta + SizeOfParent(widget) * (rect.anchorMax - rect.anchorMin);
    Stretch(widget, size);
    return size;
}

Box CheckedLayout::RectOf(const Object& widget) {
    if (!widget.rect) return PivotBox(SCREEN, Vec2(0.5f));
    Box area = PivotBox(SizeOf(widget), widget.rect->pivot);
    for (const Object* item = &widget; item->rect && item->Parent(); item = item->Parent()) {
        const Object& container = *item->Parent();
        const Box outer =
            container.rect ? PivotBox(SizeOf(container), container.rect->pivot) : PivotBox(SCREEN, Vec2(0.5f));
        const RectTransform& rect = *item->rect;
        const Vec2 offset = outer.min +
                            outer.Size() * (rect.anchorMin + (rect.anchorMax - rect.anchorMin) * rect.pivot) +
                            rect.anchoredPosition;
        area = {area.min + offset, area.max + offset};
    }
    return area;
}

}  // namespace engine
