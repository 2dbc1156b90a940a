#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::Util {

/// Spins its object, in degrees a second. One that has no axis or no speed on its first frame never spins.
class SimpleRotation : public Engine::Component {
public:
    bool EnableX() const { return _x; }
    bool EnableY() const { return _y; }
    bool EnableZ() const { return _z; }
    void SetEnableX(bool value) { _x = value; }
    void SetEnableY(bool value) { _y = value; }
    void SetEnableZ(bool value) { _z = value; }

    float SpeedX() const { return _speedX; }
    float SpeedY() const { return _speedY; }
    float SpeedZ() const { return _speedZ; }
    void SetSpeedX(float value) { _speedX = value; }
    void SetSpeedY(float value) { _speedY = value; }
    void SetSpeedZ(float value) { _speedZ = value; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _x = false;
    bool _y = false;
    bool _z = false;
    float _speedX = 0;
    float _speedY = 0;
    float _speedZ = 0;
    ENGINE_FIELDS(SimpleRotation, Component, _x, _y, _z, _speedX, _speedY, _speedZ)

    bool _enableRot = false;
    Engine::Vec3 _rot{0};
};

}  // namespace Quillbarn::Util
