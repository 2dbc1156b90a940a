#pragma once

#include <vector>

#include "game/Component/Waypoints.h"

namespace Pebblewick::Tinderfall {

/// The points of a queue, from the serving place back, or of a prop's path.
class Waypoints : public ::Waypoints {
public:
    /// In the world.
    std::vector<Engine::Vec3> GetPoints() const;
};

}  // namespace Pebblewick::Tinderfall
