#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// One sun and the light of the sky. A total of 1 shows a surface's plain colour. The defaults are noon.
struct Daylight {
    Vec3 toSun{-0.48f, 0.76f, -0.44f};
    Color sunColor = Color::FromRgb(0xFFFAD6);
    float sunIntensity = 0.63f;
    Color skyColor = Color::FromRgb(0xEEDFF8);     ///< Falls on what faces up,
    Color groundColor = Color::FromRgb(0xFFE2C0);  ///< and this on what faces down.
    float skyIntensity = 0.68f;
    bool shadows = true;
};

/// Lights the scene. The one enabled last holds, and a scene without any has noon.
class Lighting : public Component, public Daylight {
public:
    static Daylight Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(Lighting, Component, toSun, sunColor, sunIntensity, skyColor, groundColor, skyIntensity, shadows)
};

}  // namespace Engine
