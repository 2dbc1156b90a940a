#include "engine/Assets/Shapes/Primitive.h"

#include "engine/Assets/Shapes/Polygon.h"

namespace Engine {
namespace {

Bounds Around(Vec3 half) {
    return {-half, half};
}

Bounds OnGround(const Shapes::Points& points, float margin, float height) {
    const auto [low, high] = Polygon::Corners(points);
    return {{low.x - margin, -height, low.y - margin}, {high.x + margin, height, high.y + margin}};
}

struct Measure {
    Bounds operator()(const Shapes::Sphere& sphere) const { return Around(sphere.radius); }
    Bounds operator()(const Shapes::Box& box) const { return Around(box.size * 0.5f); }
    Bounds operator()(const Shapes::Flat& flat) const { return OnGround(flat.outline, 0.f, 0.f); }
    Bounds operator()(const Shapes::Paving& paving) const { return OnGround(paving.outline, 0.f, 0.f); }
    Bounds operator()(const Shapes::Pond& pond) const { return OnGround(pond.outline, 0.f, 0.f); }
    Bounds operator()(const Shapes::Kerb& kerb) const { return OnGround(kerb.path, kerb.stone.x * 0.5f, kerb.stone.y); }

    Bounds operator()(const Shapes::Capsule& capsule) const {
        return {glm::min(capsule.from, capsule.to) - capsule.radius,
                glm::max(capsule.from, capsule.to) + capsule.radius};
    }

    Bounds operator()(const Shapes::Lathe& lathe) const {
        const auto [low, high] = Polygon::Corners(lathe.profile);
        return {{-high.x, low.y, -high.x}, {high.x, high.y, high.x}};
    }

    Bounds operator()(const Shapes::Torus& torus) const {
        return Around({torus.ring + torus.tube, torus.tube, torus.ring + torus.tube});
    }

    Bounds operator()(const Shapes::Prism& prism) const {
        const auto [low, high] = Polygon::Corners(Polygon::Inset(prism.outline, -prism.bevel));
        const float half = prism.depth * 0.5f + prism.bevel;
        return {Vec3(low, -half), Vec3(high, half)};
    }
};

}  // namespace

Bounds BoundsOf(const Primitive& shape) {
    return std::visit(Measure{}, shape);
}

}  // namespace Engine
