#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"

class NineSliceFillImage;

namespace Engine {
class Label;
}

namespace Pebblewick::Tinderfall {

/// Shows how much of the floor's chain is bought, with the fill image and the label among its children.
class ProgressDisplay : public Engine::Component {
public:
    /// From 0 to 1.
    void UpdateProgress(float progress);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Color ColorAt(float progress) const;

    std::vector<Engine::Color> progressGradient;  // evenly spread from empty to full
    ENGINE_FIELDS(ProgressDisplay, Component, progressGradient)

    Engine::Ref<NineSliceFillImage> fill;
    Engine::Ref<Engine::Label> text;
};

}  // namespace Pebblewick::Tinderfall
