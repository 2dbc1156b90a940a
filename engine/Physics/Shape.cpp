/*
 * Measures shapes: the world box around one, and the distance and direction between two. Separate
 * converts both to the collision library's form, cutting a large box down first, and lets an
 * iterative solver find the gap, or a penetration solver the depth when they overlap.
 */
#include "engine/Physics/Shape.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Physics/BulletMath.h"

namespace Engine {
namespace {

/// The library rounds the edges of boxes by this much.
constexpr float BoxMargin = 0.005f;

float StemHalfLength(const Shape& capsule) {
    return std::max(capsule.halfSize.y - capsule.halfSize.x, 0.f);
}

/// A shape as the library wants it. Making one is cheap and allocates nothing, so none is kept.
class Convex {
public:
    explicit Convex(const Shape& shape)
        : transform({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w}, ToBullet(shape.center)) {
        // The margin lies inside the given size. A thinner box, even a flat one, is thickened to a
        // half size of 0.005, since its core would otherwise have a negative size.
        if (shape.kind == Shape::Kind::Box)
            box.emplace(ToBullet(glm::max(shape.halfSize, BoxMargin))).setMargin(BoxMargin);
        else
            capsule.emplace(shape.halfSize.x, 2.f * StemHalfLength(shape));
    }

    const btConvexShape* Solid() const { return box ? static_cast<const btConvexShape*>(&*box) : &*capsule; }
    const btTransform& Transform() const { return transform; }

private:
    btTransform transform;
    std::optional<btBoxShape> box;
    std::optional<btCapsuleShape> capsule;
};

/// The part of a box that lies within `reach` of its point nearest to `near`. The iterative solvers lose their
/// precision on a box as large as a street.
Shape Trimmed(Shape shape, Vec3 near, float reach) {
    if (shape.kind != Shape::Kind::Box) return shape;
    // Works in the box's own space. With a half size of 100 on x, a point at 150 and a reach of 3,
    // the nearest is 100 and the part kept runs from 97 to 100: centre 98.5, half size 1.5.
    const Vec3 nearest =
        glm::clamp(glm::conjugate(shape.rotation) * (near - shape.center), -shape.halfSize, shape.halfSize);
    const Vec3 low = glm::max(nearest - reach, -shape.halfSize);
    const Vec3 high = glm::min(nearest + reach, shape.halfSize);
    shape.center += shape.rotation * ((low + high) * 0.5f);
    shape.halfSize = (high - low) * 0.5f;
    return shape;
}

}  // namespace

Bounds Shape::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share to the reach. A capsule only needs this for its
    // stem, as its radius reaches equally far in all directions.
    const Vec3 reach = kind == Kind::Box ? glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                                               glm::abs(axes[2]) * halfSize.z
                                         : glm::abs(axes[1]) * StemHalfLength(*this) + halfSize.x;
    return {center - reach, center + reach};
}

Separation Separate(const Shape& shape, const Shape& from) {
    constexpr float Slack = 2.f;
    const Convex first(shape);
    // No part of the first shape is further from its centre than the length of its half size, so
    // the box's points nearest to it survive the cut, with Slack to spare.
    const Convex second(Trimmed(from, shape.center, glm::length(shape.halfSize) + Slack));

    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.Transform();
    input.m_transformB = second.Transform();
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btPointCollector nearest;
    btGjkPairDetector(first.Solid(), second.Solid(), &simplex, &depth).getClosestPoints(input, nearest, nullptr);

    // Without a result the shapes count as infinitely far apart, so a test for distance < 0 fails.
    // The normal stays zero.
    if (!nearest.m_hasResult) return {std::numeric_limits<float>::infinity()};
    return {nearest.m_distance, FromBullet(nearest.m_normalOnBInWorld)};
}

}  // namespace Engine
