#pragma once

#include "game/UI/Widgets.h"

/// Shows the plate behind the tutorial's line only while the line says something.
class TutorialLine : public Engine::Component {
private:
    void OnLateFrame() override;

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Canvas> plate;
    ENGINE_FIELDS(TutorialLine, Component, text, plate)
};
