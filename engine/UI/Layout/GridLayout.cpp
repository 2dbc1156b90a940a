/*
 * Puts member n in column n % across and row n / across of equal cells, and finds the column count
 * from the rectangle's present width, so heights come out right only once the width is settled.
 */
#include "engine/UI/Layout/GridLayout.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(GridLayout)

LayoutSizes GridLayout::Measure(int axis) {
    const float size = Extent(axis, CellCounts(static_cast<int>(Members().size()))[axis]) + TotalPadding(axis);
    return {size, size};
}

void GridLayout::Arrange(int axis) {
    const std::vector<UIRect*> members = Members();
    const glm::ivec2 counts = CellCounts(static_cast<int>(members.size()));
    const float start = AlignedStart(axis, Extent(axis, counts[axis]));
    for (int index = 0; UIRect * member : members) {
        const Vec2 cell(index % counts.x, index / counts.x);
        Place(*member, axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

glm::ivec2 GridLayout::CellCounts(int members) const {
    // The last column has no gap after it, so one spacing is added back, and 0.01 absorbs
    // rounding: 320 wide with cells of 100 and gaps of 10 gives 330.01 / 110, which is 3 columns.
    const float room = Rectangle().Size().x - TotalPadding(0) + spacing.x + 0.01f;
    const int fitting = std::min(FloorToInt(room / std::max(cellSize.x + spacing.x, 1.f)), members);
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    // Rounds the rows up, so 7 members in 3 columns take 3 rows.
    return {across, members / across + (members % across != 0 ? 1 : 0)};
}

float GridLayout::Extent(int axis, int cells) const {
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.f);
}

}  // namespace Engine
