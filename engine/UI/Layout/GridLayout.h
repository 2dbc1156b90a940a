#pragma once

#include "engine/UI/Layout/LayoutGroup.h"

namespace Engine {

/// Sets its members in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    glm::ivec2 CellCounts(int members) const;
    float Extent(int axis, int cells) const;

    Vec2 cellSize{100.f};
    Vec2 spacing{0.f};
    int columns = 0;  ///< 0 for as many as fit.
    ENGINE_FIELDS(GridLayout, LayoutGroup, cellSize, spacing, columns)
};

}  // namespace Engine
