/*
 * Lays out the child widgets of an object in a row, a column or a grid, and can size the object to
 * them. Arrange measures the children, has MakeRoom resize the container if asked and find the
 * block for the content, then puts each child in its cell of that block. Nothing is kept between
 * passes, so Stretch has to run before Arrange for the stretched sizes to count.
 */
#include "engine/ui/layout_group.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/ui/running.h"

namespace engine {

ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout);
ENGINE_REGISTER(LayoutIgnore);

namespace {

void ReadPadding(LayoutGroup& group, const Value& value) {
    const auto sides = value.IsNumber() ? std::vector(4, value.As<float>()) : value.As<std::vector<float>>();
    if (sides.size() != 4) value.Fail("padding is one number, or [left, top, right, bottom]");
    // The list runs left, top, right, bottom while y points up, so the minimum takes the first and
    // last: [1, 2, 3, 4] gives {1, 4} and {3, 2}.
    group.paddingMin = {sides[0], sides[3]};
    group.paddingMax = {sides[2], sides[1]};
}

Vec2 SizeOf(const Object& widget) {
    return widget.LocalRect().Size();
}

void Resize(Object& widget, int axis, float length) {
    // Adds the difference, because with spread anchors sizeDelta is not the size itself.
    widget.rect->sizeDelta[axis] += length - SizeOf(widget)[axis];
}

/// Puts a widget in a cell of its parent, at the shares `align` of the room to spare.
void Put(Object& widget, const Box& cell, Vec2 align) {
    const Vec2 corner = cell.min + (cell.Size() - SizeOf(widget)) * align;
    // The local position is that of the widget's origin, not its corner, so the corner's own
    // offset comes off; z is kept.
    widget.SetLocalPosition({corner - widget.LocalRect().min, widget.LocalPosition().z});
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::spacing)
        .Custom("padding", ReadPadding)
        .Field("align", &LayoutGroup::align)
        .Field("fit", &LayoutGroup::fit)
        .Field("stretch", &LayoutGroup::stretch);
}

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Extends<LayoutGroup>();
}

void ColumnLayout::Describe(Schema<ColumnLayout>& schema) {
    schema.Extends<LayoutGroup>();
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Extends<LayoutGroup>().Field("columns", &GridLayout::columns).Above(0);
}

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items = GetObject().Children();
    std::erase_if(items, [](const Object* child) {
        return !child->IsActiveSelf() || !child->rect || child->GetComponent<LayoutIgnore>();
    });
    return items;
}

Box LayoutGroup::Room() const {
    const Box area = GetObject().LocalRect();
    return {area.min + paddingMin, area.max - paddingMax};
}

void LayoutGroup::Stretch() {
    if (!stretch || kind == Kind::GRID) return;
    // 1, the height, for a row and 0, the width, for a column.
    const int across = kind == Kind::ROW;
    for (Object* item : Items()) Resize(*item, across, Room().Size()[across]);
}

void LayoutGroup::Arrange() {
    if (kind == Kind::GRID) {
        ArrangeGrid(Items());
    } else {
        ArrangeLine(Items());
    }
}

Box LayoutGroup::MakeRoom(Vec2 size) {
    Object& container = GetObject();
    for (const int axis : {0, 1}) {
        if (!fit || !container.rect || container.rect->anchorMin[axis] != container.rect->anchorMax[axis]) continue;
        Resize(container, axis, (size + paddingMin + paddingMax)[axis]);
    }
    // Room is read again since Resize may have changed it. A fitted axis has nothing to spare;
    // content too large by 20 at align 0.5 sticks out 10 at both ends.
    const Vec2 corner = Room().min + (Room().Size() - size) * align;
    return {corner, corner + size};
}

void LayoutGroup::ArrangeLine(const std::vector<Object*>& items) {
    const int along = kind == Kind::COLUMN, across = 1 - along;
    Vec2 size(0);
    for (const Object* item : items) {
        size[along] += SizeOf(*item)[along] + (item == items.front() ? 0 : spacing[along]);
        size[across] = std::max(size[across], SizeOf(*item)[across]);
    }

    Box rest = MakeRoom(size);
    for (Object* item : items) {
        const float length = SizeOf(*item)[along];
        Box cell = rest;
        if (kind == Kind::ROW) {
            cell.max.x = cell.min.x + length;
            rest.min.x = cell.max.x + spacing.x;
        } else {
            // y points up, so a column takes its cells off the top of what is left.
            cell.min.y = cell.max.y - length;
            rest.max.y = cell.min.y - spacing.y;
        }
        Put(*item, cell, align);
    }
}

void LayoutGroup::ArrangeGrid(const std::vector<Object*>& items) {
    Vec2 cell(1);
    for (const Object* item : items) cell = glm::max(cell, SizeOf(*item));
    // At least 1 even with negative spacing, as it divides the room below.
    const Vec2 pitch = glm::max(cell + spacing, Vec2(1));
    const int count = static_cast<int>(items.size());
    // The last cell needs no spacing after it, so one is added to the room, and half a unit
    // absorbs rounding: 320 wide, cells of 100 and spacing 10 give 330.5 / 110, so 3.
    const int fitting = static_cast<int>((Room().Size().x + spacing.x + 0.5f) / pitch.x);
    const int perRow = Clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));

    // Rows round up: 7 items, 3 to a row, give (7 + 2) / 3 = 3.
    const Box block = MakeRoom(glm::max(pitch * Vec2(perRow, (count + perRow - 1) / perRow) - spacing, Vec2(0)));
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(block.min.x, block.max.y - cell.y) + pitch * Vec2(i % perRow, -(i / perRow));
        Put(*items[i], {corner, corner + cell}, Vec2(0.5f));
    }
}

void LayoutGroup::OnEnable() {
    Running<LayoutGroup>().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(Running<LayoutGroup>(), this);
}

}  // namespace engine
