#pragma once

#include <string_view>

#include "game/UI/Widgets.h"

/// A short message that rises and goes. A new one replaces the one that shows.
class HUDToast : public Engine::Component {
public:
    /// `key` names a common text.
    void Show(std::string_view key);

private:
    Engine::Ref<Engine::Label> text;
    ENGINE_FIELDS(HUDToast, Component, text)
};
