#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A pool of light on whatever is around and below its object, and a halo in the air. Lamps throw no shadows,
/// and any number of them cost the same two draws.
class Lamp : public Component {
public:
    Color color = Color::FromRgb(0xFFC46B);
    float intensity = 0.7f;  ///< At the pool's centre, in the units of daylight.
    float range = 4.f;       ///< The pool's radius in metres.
    float halo = 0.8f;       ///< The halo's radius in metres; 0 for none.

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(Lamp, Component, color, intensity, range, halo)
};

}  // namespace Engine
