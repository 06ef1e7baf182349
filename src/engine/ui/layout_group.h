#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Places the active widgets directly below its object in lines, from the top left.
class LayoutGroup : public Component {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Vec2 spacing{0};
    /// Left and bottom; right and top.
    Vec2 paddingMin{0}, paddingMax{0};
    /// Where the children go when there is room to spare, as shares, y up.
    Vec2 align{0.5f};
    /// The object takes the size of its content, along each axis that its anchors do not stretch.
    bool fit = false;
    /// The children take the full width of a column, or height of a row.
    bool stretch = false;

    /// Sizes flow down the tree and then up: every group stretches, outermost first, then arranges, innermost first.
    void Stretch();
    void Arrange();

protected:
    enum class Kind { ROW, COLUMN, GRID };
    explicit LayoutGroup(Kind ofGroup) : kind(ofGroup) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Of a grid; 0 is as many as there is room for.
    int columns = 0;

private:
    std::vector<Object*> Items() const;
    Box Room() const;
    /// Fits the object to content of this size if it should, and returns where the content goes.
    Box MakeRoom(Vec2 size);
    void ArrangeLine(const std::vector<Object*>& items);
    void ArrangeGrid(const std::vector<Object*>& items);

    Kind kind;
};

class RowLayout : public LayoutGroup {
public:
    static void Describe(Schema<RowLayout>& schema);
    RowLayout() : LayoutGroup(Kind::ROW) {}
};

class ColumnLayout : public LayoutGroup {
public:
    static void Describe(Schema<ColumnLayout>& schema);
    ColumnLayout() : LayoutGroup(Kind::COLUMN) {}
};

/// Its cells have the size of the largest child.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);
    GridLayout() : LayoutGroup(Kind::GRID) {}
};

/// Keeps its widget out of its parent's layout.
class LayoutIgnore : public Component {};

}  // namespace engine
