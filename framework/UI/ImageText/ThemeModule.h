#pragma once

#include "engine/Scene/Component.h"
#include "framework/UI/ImageText/ImageTextSetting.h"

namespace Quillbarn::UI {

/// Marks the object above one theme's glyph pools.
class ThemeModule : public Engine::Component {
public:
    ImageTextTheme Theme() const { return _theme; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }

private:
    ImageTextTheme _theme = ImageTextTheme::None;
    ENGINE_FIELDS(ThemeModule, Component, _theme)
};

}  // namespace Quillbarn::UI
