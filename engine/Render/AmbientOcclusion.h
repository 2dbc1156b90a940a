#pragma once

#include "engine/Render/VolumeComponent.h"

namespace Engine {

/// Horizon-based ambient occlusion: soft shade in creases and at the foot of things. Switch it with `active`.
class AmbientOcclusion : public VolumeComponent {
public:
    VolumeParameter<float> intensity{*this, 0.f, VolumeParameterBase::Inherits, 0.f, 4.f};
    VolumeParameter<float> radius{*this, 0.32f, VolumeParameterBase::Inherits, 0.05f, 2.f};  ///< Metres.
    VolumeParameter<Color> color{*this, Color::FromRgb(0x7A5470)};  ///< What the deepest shade multiplies by.

    bool IsActive() const override { return intensity.Value() > 0.f; }
    std::unique_ptr<VolumeComponent> MakeDefault() const override;

private:
    ENGINE_FIELDS(AmbientOcclusion, VolumeComponent, intensity, radius, color)
};

}  // namespace Engine
