#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/UI/Sprite.h"
#include "framework/UI/ImageText/CharacterType.h"

namespace Quillbarn::UI {

enum class ImageTextTheme { None, Theme01, Theme02, Theme03 };
ENGINE_ENUM(ImageTextTheme, None, Theme01, Theme02, Theme03)

/// One glyph of a theme.
class ImageMetaData {
public:
    /// Glyphs are loaded by this path; the sprite is for authoring tools.
    const std::string& CharacterImagePath() const { return _characterImagePaths; }
    const Engine::Asset<Engine::Sprite>& Sprite() const { return _sprite; }
    Engine::Vec2 Pivot() const { return _pivot; }
    Engine::Vec2 Size() const { return _size; }

private:
    std::string _characterImagePaths;
    Engine::Asset<Engine::Sprite> _sprite;
    Engine::Vec2 _pivot{0.5f, 0};
    Engine::Vec2 _size{100};
    ENGINE_RECORD(_characterImagePaths, _sprite, _pivot, _size)
};

/// One set of glyph pictures, in the order of CharacterType. A glyph that it lacks has the defaults.
class ImageTextThemeData {
public:
    ImageTextTheme Theme() const { return _theme; }
    int GetImagePathCounts() const { return static_cast<int>(_characterImageMetaDatas.size()); }
    const std::string& GetProperPath(CharacterType index) const { return Glyph(index).CharacterImagePath(); }
    const Engine::Asset<Engine::Sprite>& GetProperSprite(CharacterType index) const { return Glyph(index).Sprite(); }
    Engine::Vec2 GetProperPivot(CharacterType index) const { return Glyph(index).Pivot(); }
    Engine::Vec2 GetProperSize(CharacterType index) const { return Glyph(index).Size(); }

private:
    const ImageMetaData& Glyph(CharacterType index) const;

    ImageTextTheme _theme = ImageTextTheme::None;
    std::vector<ImageMetaData> _characterImageMetaDatas;
    ENGINE_RECORD(_theme, _characterImageMetaDatas)
};

/// The themes and the template of the glyph printers. Settings that are missing hold neither.
class ImageTextSetting {
public:
    static constexpr const char* SettingsPath = "Quillbarn/ImageText/ImageTextSetting";

    /// It lasts as long as the runtime.
    static const ImageTextSetting& Instance();

    /// Whether each printer has pools of its own, in place of the shared ones.
    static bool SetInnerObjectPool() { return Instance()._setInnerObjectPool; }
    static const std::string& BaseImageTextPrefabPath() { return Instance()._baseImageTextPrefabPath; }
    static const std::vector<ImageTextThemeData>& ImageTextThemeDatas() { return Instance()._datas; }
    /// Null for a theme without an entry.
    static const ImageTextThemeData* Find(ImageTextTheme theme);

private:
    bool _setInnerObjectPool = false;
    std::string _baseImageTextPrefabPath;
    std::vector<ImageTextThemeData> _datas;
    ENGINE_RECORD(_setInnerObjectPool, _baseImageTextPrefabPath, _datas)
};

}  // namespace Quillbarn::UI
