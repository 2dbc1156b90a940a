/*
 * Loads the glyph settings once and looks up themes and glyphs in them, with defaults or a null in
 * place of whatever is absent.
 */
#include "framework/UI/ImageText/ImageTextSetting.h"

#include <algorithm>

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"

namespace Quillbarn::UI {

using namespace Engine;

const ImageMetaData& ImageTextThemeData::Glyph(CharacterType index) const {
    static const ImageMetaData missing;
    // The cast turns a negative index into a huge one, so the single comparison below rejects both
    // ends of the range.
    const auto place = static_cast<size_t>(index);
    return place < _characterImageMetaDatas.size() ? _characterImageMetaDatas[place] : missing;
}

const ImageTextSetting& ImageTextSetting::Instance() {
    auto& cached = Global<std::optional<ImageTextSetting>>();
    // A failed load is cached as well, as default settings, so it is not tried again on the next
    // call.
    if (!cached) cached = Settings::Load<ImageTextSetting>(SettingsPath).value_or(ImageTextSetting());
    return *cached;
}

const ImageTextThemeData* ImageTextSetting::Find(ImageTextTheme theme) {
    const std::vector<ImageTextThemeData>& themes = ImageTextThemeDatas();
    const auto found = std::ranges::find(themes, theme, &ImageTextThemeData::Theme);
    return found == themes.end() ? nullptr : &*found;
}

}  // namespace Quillbarn::UI
