#pragma once

#include <vector>

#include "engine/Scene/Component.h"

/// Turns a wheel about its z axis. The cabins ride round with it, upright and swinging.
class FerrisWheel : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Ref<Engine::Object> wheel;
    std::vector<Engine::Ref<Engine::Object>> cabins;
    float rotationSpeed = 6;  // degrees per second
    float swingAmount = 10;   // degrees
    float swingSpeed = 2;     // radians per second
    ENGINE_FIELDS(FerrisWheel, Component, wheel, cabins, rotationSpeed, swingAmount, swingSpeed)

    std::vector<Engine::Vec3> cabinOffsets;  // along the wheel's axes
    std::vector<Engine::Quat> initialCabinRotations;
};
