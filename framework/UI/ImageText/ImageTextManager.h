#pragma once

#include "framework/UI/ImageText/ThemePools.h"

namespace Quillbarn::UI {

/// The glyph pools that all printers share, kept across scenes. Empty when the settings give each printer its own.
class ImageTextManager : public ThemePools {
public:
    static ImageTextManager& Instance();

    /// Builds every theme of the settings, once. It stops at a theme that is listed twice.
    void Init();
    /// Destroys the pools and their glyphs; the next Instance builds them anew.
    void Release();

private:
    Engine::Ref<Engine::Object> _rootTF;
};

/// The same for previews while authoring, so that they leave the game's pools alone.
class ImageTextManagerOnEditor : public ImageTextManager {
public:
    static ImageTextManagerOnEditor& Instance();
    ~ImageTextManagerOnEditor();
};

}  // namespace Quillbarn::UI
