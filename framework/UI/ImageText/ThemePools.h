#pragma once

#include <vector>

#include "framework/UI/ImageText/ImageTextPool.h"
#include "framework/UI/ImageText/ThemeModule.h"

namespace Quillbarn::UI {

/// Glyph pools by theme and character: the shared ones, the preview's, or one printer's own.
class ThemePools {
public:
    /// Empty, after an error line, when there is none.
    static Engine::Asset<Engine::Sprite> GetProperSpriteFromResources(const std::string& path);
    /// Makes the theme's object under `root`, and under that a pool for each character, not yet initialised.
    static ThemeModule& CreateTheme(const ImageTextThemeData& data, Engine::Object& root);

    /// Initialises the pools under a theme's object, and takes them in.
    void Add(ThemeModule& theme);
    bool Contains(ImageTextTheme theme) const { return _themePoolTable.Contains(theme); }
    /// Destroys the glyphs and forgets the pools.
    void Clear();

    /// Empty when there is no such pool.
    Engine::Asset<Engine::Sprite> GetTargetSprite(ImageTextTheme theme, CharacterType index) const;
    /// The glyph becomes the last child of `parent`. Empty when there is none to be had.
    Engine::Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                                    Engine::Object& parent);

private:
    ImageTextPool* Find(ImageTextTheme theme, CharacterType index) const;

    Engine::OrderedMap<ImageTextTheme, std::vector<Engine::Ref<ImageTextPool>>> _themePoolTable;
};

}  // namespace Quillbarn::UI
