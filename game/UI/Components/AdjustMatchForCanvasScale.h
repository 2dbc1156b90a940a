#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class CanvasScaler;
}

/// Makes a canvas follow the screen's height, and on phones taller than 2:1 partly its width.
class AdjustMatchForCanvasScale : public Engine::Component {
private:
    void OnCreate() override;
    void Adjust();

    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    ENGINE_FIELDS(AdjustMatchForCanvasScale, Component, canvasScaler)
};
