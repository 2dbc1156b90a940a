#pragma once

#include <string>

#include "engine/UI/Controls/Button.h"

namespace Quillbarn::UIv2 {

/// Opens a web address when its button is clicked.
class SimpleOpenURLBtn : public Engine::Component {
public:
    /// Does nothing for any other button, or without an address.
    void OnClickButton_OpenUrlEvent(Engine::Ref<Engine::Button> button);

private:
    void OnCreate() override;

    std::string _url;
    Engine::Ref<Engine::Button> _button;
    ENGINE_FIELDS(SimpleOpenURLBtn, Component, _url, _button)
};

}  // namespace Quillbarn::UIv2
