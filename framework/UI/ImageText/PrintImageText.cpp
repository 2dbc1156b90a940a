/*
 * Turns a number into a stack of characters and shows them as pooled glyphs under a row object.
 * Init builds the row and, when the settings ask for it, the printer's own pools. Printing needs
 * that row and draws on those pools or the shared ones. The list of shown glyphs ties the calls
 * together: a print returns the old ones first, and hiding and colouring walk the same list.
 */
#include "framework/UI/ImageText/PrintImageText.h"

#include "engine/UI/Canvas.h"
#include "framework/UI/ImageText/ImageTextManager.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(PrintImageText)

void PrintImageText::Init() {
    // The row doubles as the mark that Init has run. Without a canvas it stays unset, so a later
    // call tries again.
    if (_parent) return;
    if (!Canvas::RootOf(Object())) return Log::Error("There is No Parent Canvas, please do canvas setting.");
    CreateRow();
    if (ImageTextSetting::SetInnerObjectPool()) InitTables();
}

void PrintImageText::CreateInnerObjectPool() {
    if (_theme == ImageTextTheme::None) return Log::Error("Theme is None");
    if (!_parentOfPools) _parentOfPools = Object().Find("ParentOfPools");
    if (!_parentOfPools) _parentOfPools = Engine::Object::Create("ParentOfPools", &Object());
    // Inactive objects are searched too, or a theme that is switched off would be made a second
    // time.
    for (const Ref<ThemeModule>& theme :
         _parentOfPools->GetComponentsInChildren<ThemeModule>(Search::IncludeInactive)) {
        if (theme->Theme() == _theme) return Log::Error(Text::Format("Aleay created theme pool : {0}", _theme));
    }
    if (const ImageTextThemeData* data = ImageTextSetting::Find(_theme))
        ThemePools::CreateTheme(*data, *_parentOfPools);
}

void PrintImageText::_PrintTextOnEditorForTest(float value) {
    Init();
    Print(value, ImageTextManagerOnEditor::Instance());
}

void PrintImageText::HideText() {
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _list) {
        if (glyph) glyph->ReturnToPool();
    }
    _list.clear();
}

void PrintImageText::ChangeAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void PrintImageText::ChangeColor(Color color) {
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _list) {
        if (glyph) glyph->SetColor(color);
    }
}

CharacterType PrintImageText::GetProperPrefixType(float value) const {
    if (!_needSign) return CharacterType::None;
    // Zero counts as positive and gets a plus.
    return value < 0 ? CharacterType::Minus : CharacterType::Plus;
}

Vec2 PrintImageText::GetFontSize(CharacterType index) const {
    // A theme without an entry falls back to `_fontSize`, just as when the option is off.
    const ImageTextThemeData* data = _usingImageTextSettingFontSize ? ImageTextSetting::Find(_theme) : nullptr;
    return data ? data->GetProperSize(index) : _fontSize;
}

void PrintImageText::CreateRow() {
    _parent = Engine::Object::Create("Parent", &Object());
    _parent->AddComponent<UIRect>().SetSizeDelta({1000, 200});

    auto& layout = _parent->AddComponent<RowLayout>();
    // The field's order is rearranged here: an offset of {1, 2, 3, 4} is passed on as {1, 4, 2,
    // 3}.
    layout.SetPadding({_paddingOffset[0], _paddingOffset[3], _paddingOffset[1], _paddingOffset[2]});
    layout.SetSpacing(_spacing);
    layout.SetChildAlignment(_align);

    _canvasGroup = _parent->AddComponent<CanvasGroup>();
    // The row is only for show, so it neither reacts to touches nor keeps them from what lies
    // behind it.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksTouches(false);
}

void PrintImageText::InitTables() {
    const auto addThemes = [this] {
        if (!_parentOfPools) return;
        for (const Ref<ThemeModule>& theme :
             _parentOfPools->GetComponentsInChildren<ThemeModule>(Search::IncludeInactive)) {
            ownPools.Add(*theme);
        }
    };
    if (!_parentOfPools) _parentOfPools = Object().Find("ParentOfPools");
    addThemes();
    if (ownPools.Contains(_theme)) return;
    CreateInnerObjectPool();
    // CreateInnerObjectPool only makes the objects. Until this second pass takes them into the
    // table, printing would not find the theme.
    addThemes();
}

ThemePools& PrintImageText::Pools() {
    return ImageTextSetting::SetInnerObjectPool() ? ownPools : ImageTextManager::Instance();
}

template <class Number>
void PrintImageText::Print(Number value, ThemePools& pools) {
    if (!_parent) return Log::Error("no init complete");
    if (_theme == ImageTextTheme::None) return Log::Error("Please, Set 'Image Text Theme'");
    // From here on the old number is gone, even if the theme turns out to have no pools. The two
    // checks above leave it on show.
    HideText();
    if (!pools.Contains(_theme)) return Log::Error(Text::Format("there is no type : {0}", _theme));

    InitIndexStack(_indexStack, value, _needComma);
    // The stack holds the last digit first and is read from its end, so the sign, pushed last,
    // becomes the leftmost glyph: -42 is read as Minus, 4, 2. Without a sign this pushes None, for
    // which the pools give no glyph.
    _indexStack.push_back(GetProperPrefixType(static_cast<float>(value)));
    for (; !_indexStack.empty(); _indexStack.pop_back()) {
        const CharacterType index = _indexStack.back();
        const Ref<ImageTextModuleOnCanvas> glyph = pools.GetImageTextFromObjectPool(_theme, index, *_parent);
        if (glyph) _list.emplace_back(glyph)->SetImageSize(GetFontSize(index));
    }
}

void PrintImageText::PrintText(int value) {
    Print(value, Pools());
}

void PrintImageText::PrintText(float value) {
    Print(value, Pools());
}

}  // namespace Quillbarn::UI
