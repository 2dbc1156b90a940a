#pragma once

#include "framework/Util/SimpleTM/SimpleToastMessageItemView.h"

namespace Quillbarn::Util::STM {

/// The canvas that a toast shows on.
class SimpleToastMessageView : public Engine::Component {
public:
    /// The offset counts from the template's own place, however often this is called.
    void Init(const SimpleToastMessageSettings& settings);
    void Show(std::string_view message, std::function<void()> doneCallback) {
        _itemView->Show(message, std::move(doneCallback));
    }
    void SetFont(std::string_view font, Engine::Asset<Engine::UIMaterial> fontMaterial) {
        _itemView->SetFont(font, std::move(fontMaterial));
    }

private:
    Engine::Ref<Engine::UIRect> _rtfAlign;
    Engine::Ref<SimpleToastMessageItemView> _itemView;
    ENGINE_FIELDS(SimpleToastMessageView, Component, _rtfAlign, _itemView)

    std::optional<Engine::Vec2> _orgAlignPos;
};

}  // namespace Quillbarn::Util::STM
