/*
 * Builds what lies on the ground: plain areas, paving, kerbs and ponds. Outlines are flat, and the
 * y of their points becomes the model's z. Areas go through Fill, which triangulates them facing
 * up; paving is laid stone by stone over a lower bed of grout, and a kerb is a row of boxes.
 * Paving, kerbs and ponds set the builder's paint themselves as they go, so their colours come
 * from the shape.
 */
#include <algorithm>
#include <cmath>

#include <glm/ext/vector_int2.hpp>

#include "engine/Assets/Shapes/Polygon.h"
#include "engine/Assets/Shapes/ShapeBuilder.h"

namespace Engine {
namespace {

using Pattern = Shapes::Paving::Pattern;

constexpr float GroutDepth = 0.012f;
/// Each band of a pond lies this much above the one around it.
constexpr float BandStep = 0.004f;
/// The bank and the foam.
constexpr std::size_t DryBands = 2;
/// How far a paving stone's normals lean outwards at its rim, so that it looks cushioned for free.
constexpr float Cushion = 0.1f;

template <class Normal>
void Fill(ShapeBuilder& builder, const Shapes::Points& outline, float height, Normal normalAt) {
    std::vector<std::uint32_t> vertices;
    for (const Vec2& point : outline) vertices.push_back(builder.Add({point.x, height, point.y}, normalAt(point)));
    // Reading y as z reverses the turn of the triangles, so two corners are swapped to make them
    // face up.
    for (const auto [a, b, c] : Polygon::Triangulate(outline)) builder.Triangle(vertices[a], vertices[c], vertices[b]);
}

void Fill(ShapeBuilder& builder, const Shapes::Points& outline, float height) {
    Fill(builder, outline, height, [](Vec2) { return Axis::Up; });
}

/// Looks like chance, but depends on the place alone.
std::size_t Scramble(int column, int row) {
    // Unsigned numbers wrap around, so negative columns and rows work as well.
    std::uint32_t bits =
        static_cast<std::uint32_t>(column) * 0x9E3779B1u ^ static_cast<std::uint32_t>(row) * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    return bits ^ (bits >> 13);
}

Shapes::Points Stone(const Shapes::Paving& paving) {
    const Vec2 half = paving.pitch * 0.5f;
    if (paving.pattern != Pattern::Honeycomb) return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    const float third = paving.pitch.y / 3.f;
    // The tips reach two thirds of the pitch from the centre, so rows interlock: with a pitch of
    // 0.3 a stone ends at 0.2, while the next row already begins at 0.1.
    return {{0.f, -2.f * third}, {half.x, -third}, {half.x, third},
            {0.f, 2.f * third},  {-half.x, third}, {-half.x, -third}};
}

/// How far a row is shifted, in stones.
float Stagger(Pattern pattern, int row) {
    if (pattern == Pattern::Tiles) return 0.f;
    // Shifts a row by 0, 0.2, 0.4, 0.6 or 0.8 of a plank, the same each time for the same row.
    if (pattern == Pattern::Planks) return static_cast<float>(Scramble(0, row) % 5) / 5.f;
    return (row & 1) ? 0.5f : 0.f;
}

/// What lies of a stone inside an outline, as convex pieces. Clipping a concave outline as a whole would leave
/// threads along the stone's edge, which fill as shards.
std::vector<Shapes::Points> Cut(const Shapes::Points& stone, const Shapes::Points& outline) {
    constexpr float Whole = 0.999f;
    // A stone that lies wholly inside is kept in one piece, with a little room for rounding
    // errors. Only those at the border are cut by the outline's triangles.
    if (Polygon::Area(Polygon::Clip(outline, stone)) > Whole * Polygon::Area(stone)) return {stone};
    std::vector<Shapes::Points> pieces;
    for (const auto& [a, b, c] : Polygon::Triangulate(outline)) {
        pieces.push_back(Polygon::Clip({outline[a], outline[b], outline[c]}, stone));
    }
    return pieces;
}

void Lay(ShapeBuilder& builder, const Shapes::Paving& paving, Shapes::Points stone, int column, int row) {
    // In a row shifted by 0.5, with a pitch of 0.4 by 0.2, column 2 of row 1 is centred on 1.2,
    // 0.3.
    const Vec2 centre = paving.pitch * (Vec2(column, row) + Vec2(0.5f + Stagger(paving.pattern, row), 0.5f));
    for (Vec2& corner : stone) corner += centre;
    // For tiles the sum of column and row makes two tones alternate like a chessboard; other
    // patterns mix their tones.
    const std::size_t pick =
        paving.pattern == Pattern::Tiles ? static_cast<std::size_t>(std::abs(column + row)) : Scramble(column, row);
    builder.paint.color = paving.tones[pick % paving.tones.size()];
    const auto normalAt = [&](Vec2 point) {
        // Half a pitch from the centre this comes to 0.5 * 2 * 0.1, which is Cushion. It is
        // measured from the centre of the stone and not of the piece, so a cut stone is shaded as
        // one.
        const Vec2 lean = (point - centre) / paving.pitch * (2.f * Cushion);
        return Vec3(lean.x, 1.f, lean.y);
    };
    for (const Shapes::Points& piece : Cut(stone, paving.outline)) Fill(builder, piece, 0.f, normalAt);
}

}  // namespace

void Build(ShapeBuilder& builder, const Shapes::Flat& flat) {
    Fill(builder, flat.outline, 0.f);
}

void Build(ShapeBuilder& builder, const Shapes::Paving& paving) {
    // Each stone gives up half of the gap, so two neighbours leave the whole of it between them.
    const Shapes::Points stone = Polygon::Inset(Stone(paving), paving.gap * 0.5f);
    const auto [low, high] = Polygon::Corners(paving.outline);
    // One more column is needed on the left because staggered rows are shifted to the right: at
    // half a stone, column -1 covers the first half of column 0's place.
    const glm::ivec2 first = glm::ivec2(glm::floor(low / paving.pitch)) - 1;
    const glm::ivec2 last = glm::ivec2(glm::ceil(high / paving.pitch));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) Lay(builder, paving, stone, column, row);
    }
    builder.paint.color = paving.grout;
    Fill(builder, paving.outline, -GroutDepth);
}

void Build(ShapeBuilder& builder, const Shapes::Kerb& kerb) {
    // Runs on through all segments, so the order of tones does not start again at each bend.
    std::size_t laid = 0;
    for (std::size_t i = 1; i < kerb.path.size(); ++i) {
        const float length = glm::distance(kerb.path[i - 1], kerb.path[i]);
        if (length == 0.f) continue;
        const Vec2 along = (kerb.path[i] - kerb.path[i - 1]) / length;
        // Stones are stretched or squeezed to fill the segment exactly: 2.3 with stones of 0.5
        // gives 5 of 0.46. A very short segment still gets one.
        const int count = std::max(1, static_cast<int>(std::lround(length / kerb.stone.z)));
        const float each = length / static_cast<float>(count);
        for (int stone = 0; stone < count; ++stone) {
            const Vec2 centre = kerb.path[i - 1] + along * each * (static_cast<float>(stone) + 0.5f);
            // Turns the stone's z axis along the path and its x axis across it. This is a pure
            // rotation, so the box is not mirrored.
            ShapeBuilder placed =
                builder.Within({Vec4(along.y, 0.f, -along.x, 0.f), Vec4(Axis::Up, 0.f),
                                Vec4(along.x, 0.f, along.y, 0.f), Vec4(centre.x, 0.f, centre.y, 1.f)});
            placed.paint.color = kerb.tones[laid++ % kerb.tones.size()];
            // Half of the stone is under ground.
            Build(placed, Shapes::Box{{kerb.stone.x, kerb.stone.y * 2.f, each}, 0.04f});
        }
    }
}

void Build(ShapeBuilder& builder, const Shapes::Pond& pond) {
    float inset = 0.f;
    // Goes one past the widths, because the innermost area has none, so there must be one more
    // tone than bands. Widths 0.3 and 0.2 give insets of 0, 0.3 and 0.5.
    for (std::size_t band = 0; band <= pond.bands.size(); ++band) {
        builder.paint.color = pond.tones[band];
        builder.paint.surface = band < DryBands ? Surface::Lit : Surface::Water;
        // Each area is filled whole, not as a ring, and hides the middle of the one below by lying
        // a step higher.
        Fill(builder, Polygon::Inset(pond.outline, inset), BandStep * static_cast<float>(band));
        if (band < pond.bands.size()) inset += pond.bands[band];
    }
}

}  // namespace Engine
