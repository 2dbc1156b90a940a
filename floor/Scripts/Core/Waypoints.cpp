/*
 * Gathers the world positions of the object's children, in child order, as the points of a queue
 * or path.
 */
#include "floor/Scripts/Core/Waypoints.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Waypoints)

std::vector<Vec3> Waypoints::GetPoints() const {
    std::vector<Vec3> points;
    points.reserve(GetPointCount());
    for (const Engine::Object* point : Object().Children()) points.push_back(point->Position());
    return points;
}

}  // namespace Pebblewick::Tinderfall
