#pragma once

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// While enabled, draws a bold rim around the models of its object and of everything beneath it.
class Highlight : public Component {
public:
    Color RimColor() const { return color; }
    void SetRimColor(Color value) { color = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::FromRgb(0xFFF45C);
    ENGINE_FIELDS(Highlight, Component, color)
};

}  // namespace Engine
