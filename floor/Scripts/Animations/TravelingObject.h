#pragma once

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

class Waypoints;

/// Follows a path again and again, and turns over half way. Siblings set out a second apart.
class TravelingObject : public Engine::Component {
private:
    void OnFirstFrame() override;

    void Travel();

    Engine::Ref<Waypoints> waypoints;
    ENGINE_FIELDS(TravelingObject, Component, waypoints)
};

}  // namespace Pebblewick::Tinderfall
