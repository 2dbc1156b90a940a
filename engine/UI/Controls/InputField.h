#pragma once

#include <string>
#include <string_view>

#include "engine/UI/Controls/Control.h"

namespace Engine {

class Label;

/// One line of text to type. A tap starts editing; Return, Escape or a touch elsewhere ends it.
class InputField : public Control, public ClickHandler {
public:
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& /*event*/) override { BeginEditing(); }

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void OnFrame() override;
    void TakeKeys();
    void ShowText();

    std::string text;
    int characterLimit = 0;  ///< 0 for none.
    Ref<Label> label;
    Ref<Label> placeholder;  ///< Shown while there is no text.
    ENGINE_FIELDS(InputField, Control, text, characterLimit, label, placeholder)

    bool editing = false;
    std::size_t caret = 0;  // characters
};

}  // namespace Engine
