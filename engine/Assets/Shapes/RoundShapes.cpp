#include <algorithm>
#include <cmath>

#include "engine/Assets/Shapes/Polygon.h"
#include "engine/Assets/Shapes/ShapeBuilder.h"

namespace Engine {
namespace {

/// Corners of a lathe's profile that are sharper than 55 degrees stay sharp.
constexpr float CreaseCosine = 0.57f;

/// A point of a profile, as (radius, height).
struct Ring {
    Vec2 point;
    Vec2 normal;
};

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Appends an arc of a circle, by latitude.
void AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const Vec2 direction = Direction(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(segments)));
        rings.push_back({centre + direction * radius, direction});
    }
}

void Revolve(ShapeBuilder& builder, const std::vector<Ring>& rings, int sides, float start = 0.f, float sweep = 360.f) {
    std::uint32_t below = 0;
    for (const Ring& ring : rings) {
        std::uint32_t first = 0;
        for (int side = 0; side <= sides; ++side) {
            const Vec2 heading = Direction(start + sweep * static_cast<float>(side) / static_cast<float>(sides));
            const std::uint32_t index =
                builder.Add({ring.point.x * heading.y, ring.point.y, ring.point.x * heading.x},
                            {ring.normal.x * heading.y, ring.normal.y, ring.normal.x * heading.x});
            if (side == 0) first = index;
        }
        if (&ring != &rings.front()) {
            for (int side = 0; side < sides; ++side) {
                builder.Quad(below + side, below + side + 1, first + side + 1, first + side);
            }
        }
        below = first;
    }
}

int SidesFor(const ShapeBuilder& builder, float radius, float sweep) {
    if (builder.sides > 0) return builder.sides;
    constexpr float WidestSide = 72.f;
    // The girth makes the outline, which shows more than the shading does.
    constexpr float Emphasis = 1.3f;
    return builder.Segments(radius * Emphasis, sweep, static_cast<int>(std::ceil(sweep / WidestSide)));
}

/// The axis whose radius is least like the other two. With its poles there, a flattened or drawn-out
/// sphere spends its triangles on the outline that shows.
int OddAxis(Vec3 radius) {
    const auto unlike = [](float a, float b) { return std::max(a, b) / std::min(a, b); };
    const Vec3 others{unlike(radius.y, radius.z), unlike(radius.x, radius.z), unlike(radius.x, radius.y)};
    if (others.y <= others.x && others.y <= others.z) return 1;
    return others.x < others.z ? 0 : 2;
}

}  // namespace

void Build(ShapeBuilder& builder, const Shapes::Sphere& sphere) {
    const int pole = sphere.cap < 180.f ? 1 : OddAxis(sphere.radius);
    Mat4 stretch(0.f);
    stretch[3][3] = 1.f;
    for (int column = 0; column < 3; ++column) {
        const int axis = (pole + column + 2) % 3;
        stretch[column][axis] = sphere.radius[axis];
    }
    const float girth = std::max(sphere.radius[(pole + 1) % 3], sphere.radius[(pole + 2) % 3]);
    std::vector<Ring> rings;
    AddArc(rings, {}, 1.f, 90.f - sphere.cap, 90.f, builder.Segments(sphere.radius[pole], sphere.cap, 2));
    ShapeBuilder unit = builder.Within(stretch);
    Revolve(unit, rings, SidesFor(builder, girth, 360.f));
}

void Build(ShapeBuilder& builder, const Shapes::Capsule& capsule) {
    const float length = glm::distance(capsule.from, capsule.to);
    const Vec3 along = (capsule.to - capsule.from) / length;
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    ShapeBuilder upright = builder.Within(
        {Vec4(across, 0.f), Vec4(along, 0.f), Vec4(glm::cross(across, along), 0.f), Vec4(capsule.from, 1.f)});
    const int segments = builder.Segments(capsule.radius, 90.f, 1);
    std::vector<Ring> rings;
    AddArc(rings, {}, capsule.radius, -90.f, 0.f, segments);
    AddArc(rings, {0.f, length}, capsule.radius, 0.f, 90.f, segments);
    Revolve(upright, rings, SidesFor(builder, capsule.radius, 360.f));
}

void Build(ShapeBuilder& builder, const Shapes::Lathe& lathe) {
    std::vector<Ring> rings;
    for (std::size_t i = 1; i < lathe.profile.size(); ++i) {
        const Vec2 edge = lathe.profile[i] - lathe.profile[i - 1];
        if (edge == Vec2(0.f)) continue;
        const Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > CreaseCosine) {
            rings.back().normal += normal;
        } else {
            rings.push_back({lathe.profile[i - 1], normal});
        }
        rings.push_back({lathe.profile[i], normal});
    }
    const float widest = Polygon::Corners(lathe.profile).second.x;
    Revolve(builder, rings, SidesFor(builder, widest, lathe.sweep), lathe.start, lathe.sweep);
}

void Build(ShapeBuilder& builder, const Shapes::Torus& torus) {
    std::vector<Ring> rings;
    AddArc(rings, {torus.ring, 0.f}, torus.tube, 0.f, 360.f, builder.Segments(torus.tube, 360.f, 3));
    Revolve(builder, rings, SidesFor(builder, (torus.ring + torus.tube), torus.sweep), torus.start, torus.sweep);
}

}  // namespace Engine
