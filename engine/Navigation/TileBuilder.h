#pragma once

#include <compare>
#include <span>

#include "engine/Physics/Shape.h"

namespace Engine {

/// One square of the grid in which the navigation mesh is built and rebuilt.
struct Tile {
    static constexpr int Cells = 48;
    static constexpr float CellSize = 0.15f;
    static constexpr float Size = Cells * CellSize;

    int x = 0;
    int z = 0;

    /// The tiles at the low and the high corner of all that something within `bounds` bears on.
    static std::pair<Tile, Tile> Around(const Bounds& bounds);

    /// The space whose contents shape this tile: itself and a border.
    Bounds Surroundings() const;

    auto operator<=>(const Tile&) const = default;
};

/// A tile in the path-finding library's format, allocated by it; empty where nobody can walk.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

TileData BuildTile(Tile tile, std::span<const Shape> scenery);

}  // namespace Engine
