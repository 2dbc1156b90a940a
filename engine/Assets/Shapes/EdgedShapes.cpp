/*
 * Builds boxes and prisms, with rounded or bevelled edges where these are large enough to be seen.
 * Each Build compares the rounding with the builder's tolerance and takes a plain or a finer path,
 * so one shape can give different meshes for the game and for close-ups. Flat faces get vertices
 * of their own, which keeps their edges sharp; the strips of a rounded box share theirs and shade
 * smoothly.
 */
#include <algorithm>
#include <cmath>

#include "engine/Assets/Shapes/Polygon.h"
#include "engine/Assets/Shapes/ShapeBuilder.h"

namespace Engine {
namespace {

/// Roundings and bevels under this many tolerances cannot be seen, and are left out.
constexpr float LeastRounding = 2.6f;

void BuildPlainBox(ShapeBuilder& builder, Vec3 half) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.f, 1.f}) {
            Vec3 normal(0.f), u(0.f), v(0.f);
            normal[axis] = sign;
            // The sign on u makes cross(u, v) equal the normal on both sides of the box, so the
            // same order of corners faces outwards on all six.
            u[(axis + 1) % 3] = sign;
            v[(axis + 2) % 3] = 1.f;
            const std::uint32_t first = builder.Add((normal - u - v) * half, normal);
            for (const Vec3& corner : {u - v, u + v, v - u}) builder.Add((normal + corner) * half, normal);
            builder.Quad(first, first + 1, first + 2, first + 3);
        }
    }
}

/// One level of a rounded box: four quarter circles, pushed apart by `core`. Returns its first vertex.
std::uint32_t AddLevel(ShapeBuilder& builder, Vec3 core, float radius, float latitude, int steps) {
    constexpr Vec2 Corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::uint32_t last = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The heading turns from +z towards +x, a quarter for each corner, in the order of
            // Corners. The last vertex of a corner and the first of the next have the same normal
            // but lie apart, and the flat side spans the gap.
            const float heading = Radians(90.f * static_cast<float>(corner * steps + step) / static_cast<float>(steps));
            const Vec3 normal{std::sin(heading) * std::cos(latitude), std::sin(latitude),
                              std::cos(heading) * std::cos(latitude)};
            last = builder.Add(core * Vec3(Corners[corner].x, 1.f, Corners[corner].y) + normal * radius, normal);
        }
    }
    // Counts back from the last index: with 2 steps a level has 12 vertices. This needs the
    // builder to number them in a row.
    return last + 1 - 4 * (steps + 1);
}

// Stacks levels from the bottom to the top and joins neighbours with strips of quads. The radius
// must not exceed half of any side, or the core would turn inside out.
void BuildRoundedBox(ShapeBuilder& builder, Vec3 half, float radius) {
    const int steps = builder.Segments(radius, 90.f, 1);
    const std::uint32_t corner = steps + 1;
    const std::uint32_t around = 4 * corner;
    std::vector<std::uint32_t> levels;
    for (const int upper : {0, 1}) {
        const Vec3 core = (half - radius) * Vec3(1.f, upper ? 1.f : -1.f, 1.f);
        for (int step = 0; step <= steps; ++step) {
            // With 2 steps the levels lie at -90, -45 and 0 degrees around the lower core, then at
            // 0, 45 and 90 around the upper one. The strip between the two at 0 forms the upright
            // sides.
            const float latitude = 90.f * static_cast<float>((upper - 1) * steps + step) / static_cast<float>(steps);
            levels.push_back(AddLevel(builder, core, radius, Radians(latitude), steps));
        }
    }
    for (std::size_t level = 1; level < levels.size(); ++level) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t next = (i + 1) % around;
            builder.Quad(levels[level - 1] + i, levels[level - 1] + next, levels[level] + next, levels[level] + i);
        }
    }
    const std::uint32_t bottom = levels.front(), top = levels.back();
    // At the poles the vertices of a corner fall together, so one from each is enough for the flat
    // face. The bottom takes them in reverse to face down.
    builder.Quad(bottom + 3 * corner, bottom + 2 * corner, bottom + corner, bottom);
    builder.Quad(top, top + corner, top + 2 * corner, top + 3 * corner);
}

void AddFace(ShapeBuilder& builder, const Shapes::Points& outline, float z) {
    std::vector<std::uint32_t> vertices;
    for (const Vec2& point : outline) vertices.push_back(builder.Add(Vec3(point, z), {0.f, 0.f, z}));
    for (auto [a, b, c] : Polygon::Triangulate(outline)) {
        // The sign of z decides both the normal and the winding, so z cannot be 0.
        if (z < 0.f) std::swap(b, c);
        builder.Triangle(vertices[a], vertices[b], vertices[c]);
    }
}

/// Joins an outline at `backZ` to one with as many points at `frontZ`.
void AddWall(ShapeBuilder& builder, const Shapes::Points& back, float backZ, const Shapes::Points& front,
             float frontZ) {
    for (std::size_t i = 0; i < back.size(); ++i) {
        const std::size_t next = (i + 1) % back.size();
        const Vec3 a(back[i], backZ), b(back[next], backZ), c(front[next], frontZ), d(front[i], frontZ);
        // Points outwards only if the outline runs from x towards y and backZ is below frontZ. It
        // is zero when an edge or the wall has no length, and such a quad is skipped.
        const Vec3 normal = glm::cross(b - a, d - a);
        if (normal == Vec3(0.f)) continue;
        const std::uint32_t first = builder.Add(a, normal);
        for (const Vec3& corner : {b, c, d}) builder.Add(corner, normal);
        builder.Quad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace

void Build(ShapeBuilder& builder, const Shapes::Box& box) {
    const Vec3 half = box.size * 0.5f;
    // Half of the shortest side is the most that fits. At a tolerance of 0.013 anything below
    // 0.0338 becomes a plain box.
    const float radius = std::min({box.round, half.x, half.y, half.z});
    if (radius < builder.Tolerance() * LeastRounding) return BuildPlainBox(builder, half);
    BuildRoundedBox(builder, half, radius);
}

void Build(ShapeBuilder& builder, const Shapes::Prism& prism) {
    // The bevel is added around the given outline and depth: a depth of 0.2 with a bevel of 0.05
    // reaches 0.15 to each side, and its straight wall ends at 0.1. Without the bevel the faces
    // take the grown outline, so the prism keeps its full size.
    const Shapes::Points grown = Polygon::Inset(prism.outline, -prism.bevel);
    const float outer = prism.depth * 0.5f + prism.bevel;
    const bool bevelled = prism.bevel >= builder.Tolerance() * LeastRounding;
    const float inner = bevelled ? outer - prism.bevel : outer;
    const Shapes::Points& face = bevelled ? prism.outline : grown;
    AddFace(builder, face, outer);
    AddFace(builder, face, -outer);
    AddWall(builder, grown, -inner, grown, inner);
    if (!bevelled) return;
    AddWall(builder, face, -outer, grown, -inner);
    AddWall(builder, grown, inner, face, outer);
}

}  // namespace Engine
