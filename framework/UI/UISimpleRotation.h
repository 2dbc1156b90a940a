#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::UI {

/// Spins its object in the plane of the screen.
class UISimpleRotation : public Engine::Component {
public:
    /// Degrees a second, anticlockwise.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float value) { _rotationSpeed = value; }

private:
    void OnFrame() override;

    float _rotationSpeed = 0;
    ENGINE_FIELDS(UISimpleRotation, Component, _rotationSpeed)

    float _rot = 0;
};

}  // namespace Quillbarn::UI
