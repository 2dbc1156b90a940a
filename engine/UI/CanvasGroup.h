#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Fades its object and all below it, locks their controls, or lets touches pass through them.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksTouches = true;
    ENGINE_FIELDS(CanvasGroup, Component, alpha, interactable, blocksTouches)
};

}  // namespace Engine
