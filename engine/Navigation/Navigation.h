#pragma once

#include <optional>

#include "engine/Core/Math.h"

/// Questions about the navigation mesh. It needs no set-up: it covers the ground of the enabled scenery colliders
/// (see `engine/Physics/Ground.h`), keeps 0.3 to 0.45 m from their walls and edges, and follows their changes.
namespace Engine::Navigation {

/// The walkable point nearest to `point`, if there is one within `reach`.
std::optional<Vec3> Sample(Vec3 point, float reach);

struct Way {
    Vec3 heading;      ///< The direction to set off in; zero at the end.
    Vec3 end;          ///< The destination, or the nearest place to it that can be reached.
    float length = 0;  ///< Far from the end it may fall short by the bends after the next few.
};

/// The way for someone who steers by hand; none without ground near `from`. Cheap enough to ask in every frame.
std::optional<Way> FindWay(Vec3 from, Vec3 to);

/// Moves the agents. The frame calls this after the tweens.
void Update(float seconds);

}  // namespace Engine::Navigation
