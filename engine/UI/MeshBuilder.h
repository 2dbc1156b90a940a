#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Rect.h"

namespace Engine {

/// What fills a triangle, and so what its `uv` means. The shader has the same numbers.
enum class Ink : std::uint8_t {
    Picture,  ///< The graphic's own sprite or texture, from (0, 0) to (1, 1); plain colour without one.
    Atlas,    ///< A place in the picture atlas.
    Glyph,    ///< A place in the glyph atlas. `edge.x` grows the outline, in em.
    Box,      ///< An offset from the centre of the rounded box `shape`. `edge` is its blur and its stroke width.
    Plain,
};

struct UIVertex {
    Vec2 position{0.f};  ///< In the graphic's own space.
    Color color;
    Vec2 uv{0.f};
    Ink ink = Ink::Picture;
    Vec4 shape{0.f};  ///< Half the width and height, and the radii at the top and the bottom.
    Vec2 edge{0.f};
};

/// The triangles of one graphic.
class MeshBuilder {
public:
    static constexpr Rect WholePicture{0.f, 0.f, 1.f, 1.f};

    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Corners run bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<UIVertex, 4>& corners);
    void AddQuad(const Rect& area, Color color, const Rect& uv = WholePicture);
    /// Takes all but position and `uv` from `style`.
    void AddQuad(const Rect& area, const UIVertex& style, const Rect& uv);

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    /// Keeps a slice of pie around `center`. Degrees run clockwise from the top.
    void CutSector(Vec2 center, float from, float sweep);
};

}  // namespace Engine
