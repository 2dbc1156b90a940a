/*
 * Declares a tab button that shows a group name and reports clicks through a callback. Init sets
 * the name and subscribes, Select switches both images between two colours, and Release ends the
 * reaction to clicks.
 */
#pragma once

#include <functional>

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "framework/Util/BehaviourBase.h"

namespace Quillbarn::Util::Cheat {

/// A tab of the cheat panel.
class CheatGroupButton : public BehaviourBase {
public:
    static constexpr Engine::Color COLOR_SELECTED = Engine::Color::FromRgb(0x00DCFF);
    static constexpr Engine::Color COLOR_DESELECTED = Engine::Color::FromRgb(0x007589);

    void Init(const std::string& groupName, std::function<void()> onClickGroupTab);
    void Select(bool isSelect);
    /// Presses do nothing from now on.
    void Release();

private:
    // Init and Select use these references unchecked, so they must be set by then; only Release
    // allows for a missing button.
    Engine::Ref<Engine::Label> _textName;
    Engine::Ref<Engine::Image> _imgBg;
    Engine::Ref<Engine::Image> _imgInner;
    Engine::Ref<Engine::Button> _groupBtn;
    ENGINE_FIELDS(CheatGroupButton, BehaviourBase, _textName, _imgBg, _imgInner, _groupBtn)
};

}  // namespace Quillbarn::Util::Cheat
