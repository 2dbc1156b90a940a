#pragma once

#include <vector>

#include "engine/Scene/Component.h"

class UIPopupBase;

namespace Engine {
class CanvasGroup;
}

/// Fades its canvas group out while a popup beside it is open, so that no scraps of buttons show around the panel.
class FadeBehindPopups : public Engine::Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::CanvasGroup> group;
    std::vector<Engine::Ref<UIPopupBase>> popups;
};
