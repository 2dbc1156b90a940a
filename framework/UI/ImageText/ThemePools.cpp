/*
 * Builds glyph pools as objects in the scene and serves glyphs from them through a table.
 * CreateTheme makes a theme's object with a pool for each character but leaves the table alone.
 * Add finds the pools under such an object, initialises them and lists them, and only then do
 * lookups succeed.
 */
#include "framework/UI/ImageText/ThemePools.h"

namespace Quillbarn::UI {

using namespace Engine;

namespace {

constexpr int GlyphsUpFront = 5;

}  // namespace

Asset<Sprite> ThemePools::GetProperSpriteFromResources(const std::string& path) {
    Asset<Sprite> sprite = Quillbarn::Util::LoadResource<Sprite>(path);
    if (!sprite) Log::Error("There is no proper sprite in path : " + path);
    return sprite;
}

ThemeModule& ThemePools::CreateTheme(const ImageTextThemeData& data, Object& root) {
    auto& theme = Object::Create(Text::Of(data.Theme()), &root).AddComponent<ThemeModule>();
    theme.SetTheme(data.Theme());
    for (int index = 0; index < data.GetImagePathCounts(); ++index) {
        const auto character = static_cast<CharacterType>(index);
        auto& pool = Object::Create(Text::Of(index), &theme.Object()).AddComponent<ImageTextPool>();
        pool.SetEnumType(character);
        pool.SetPrefabTarget();
        pool.SetCapacity(GlyphsUpFront);
        pool.SetSprite(GetProperSpriteFromResources(data.GetProperPath(character)));
        pool.SetPivot(data.GetProperPivot(character));
    }
    return theme;
}

void ThemePools::Add(ThemeModule& theme) {
    auto& pools = _themePoolTable[theme.Theme()];
    // Replaces what the table held for this theme. Find uses a character's value as its place in
    // this list, so the pools must stay in the order in which CreateTheme made them.
    pools = theme.Object().GetComponentsInChildren<ImageTextPool>(Search::IncludeInactive);
    for (const Ref<ImageTextPool>& pool : pools) pool->Init();
}

void ThemePools::Clear() {
    // The table is emptied before the pools are released, so a lookup made meanwhile finds
    // nothing.
    for (const auto& [theme, pools] : std::exchange(_themePoolTable, {})) {
        for (const Ref<ImageTextPool>& pool : pools) {
            if (pool) pool->Release();
        }
    }
}

Asset<Sprite> ThemePools::GetTargetSprite(ImageTextTheme theme, CharacterType index) const {
    const ImageTextPool* pool = Find(theme, index);
    return pool ? pool->GetSprite() : nullptr;
}

Ref<ImageTextModuleOnCanvas> ThemePools::GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                                    Object& parent) {
    // None and an unknown theme give nothing without a log line. A missing pool within a known
    // theme is logged as an error.
    if (index == CharacterType::None || !Contains(theme)) return nullptr;
    ImageTextPool* pool = Find(theme, index);
    if (!pool) Log::Error("GetImageTextFromObjectPool error, out of length");
    const Ref<ImageTextModuleOnCanvas> glyph = pool ? pool->Get() : nullptr;
    if (!glyph) return nullptr;
    glyph->SetParent(&parent);
    // A reused glyph starts at full scale, whatever it had when it went back.
    glyph->Object().SetLocalScale(Vec3(1));
    return glyph;
}

ImageTextPool* ThemePools::Find(ImageTextTheme theme, CharacterType index) const {
    const auto* pools = _themePoolTable.Find(theme);
    const auto place = static_cast<size_t>(index);
    return pools && place < pools->size() ? (*pools)[place].Get() : nullptr;
}

}  // namespace Quillbarn::UI
