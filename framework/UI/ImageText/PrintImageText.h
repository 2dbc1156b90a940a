#pragma once

#include <vector>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Layout/LineLayout.h"
#include "framework/UI/ImageText/ThemePools.h"
#include "framework/Util/BehaviourBase.h"

namespace Quillbarn::UI {

/// Shows a number as a row of pooled glyph pictures, somewhere below a canvas.
class PrintImageText : public Quillbarn::Util::BehaviourBase {
public:
    /// Its first frame calls this. Printing before then is an error.
    void Init();
    /// Makes the objects of its own pools for its theme, which Init would otherwise do.
    void CreateInnerObjectPool();

    /// Without `_needSign` a negative number shows as its magnitude.
    void PrintText(int value);
    /// With two decimals.
    void PrintText(float value);
    /// Prints from the preview's pools.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the studio's name for it
    void _PrintTextOnEditorForTest(float value);
    void HideText();

    void ChangeAlpha(float alpha);
    /// Of the glyphs shown now, which keep it when they go back to their pools.
    void ChangeColor(Engine::Color color);

    CharacterType GetProperPrefixType(float value) const;
    Engine::Vec2 GetFontSize(CharacterType index) const;

private:
    void OnFirstFrame() override { Init(); }
    void OnDestroy() override { ownPools.Clear(); }

    void CreateRow();
    void InitTables();
    ThemePools& Pools();
    template <class Number>
    void Print(Number value, ThemePools& pools);

    ImageTextTheme _theme = ImageTextTheme::None;
    bool _needComma = false;
    bool _needSign = false;
    bool _usingImageTextSettingFontSize = false;  ///< Each glyph has its theme's size, in place of `_fontSize`.
    Engine::Vec2 _fontSize{0};
    float _spacing = 0;
    Engine::Vec4 _paddingOffset{0};  ///< Left, right, top and bottom.
    Engine::Alignment _align = Engine::Alignment::Center;
    Engine::Ref<Engine::Object> _parentOfPools;
    ENGINE_FIELDS(PrintImageText, BehaviourBase, _theme, _needComma, _needSign, _usingImageTextSettingFontSize,
                  _fontSize, _spacing, _paddingOffset, _align, _parentOfPools)

    Engine::Ref<Engine::Object> _parent;  ///< The row; there from Init on.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    IndexStack _indexStack;
    std::vector<Engine::Ref<ImageTextModuleOnCanvas>> _list;
    ThemePools ownPools;
};

}  // namespace Quillbarn::UI
