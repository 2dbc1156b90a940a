/*
 * Edits text at a caret that counts characters, not bytes. While editing, each frame decodes the
 * text, applies the typed keys and hands the result to SetText, which enforces the limit, keeps
 * the caret within the text, refreshes the labels and raises OnValueChanged only for a real
 * difference. BeginEditing and EndEditing switch Input's typing mode along with `editing`.
 */
#include "engine/UI/Controls/InputField.h"

#include <algorithm>

#include "engine/Core/Utf8.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Label.h"

namespace Engine {

ENGINE_COMPONENT(InputField)

void InputField::SetText(std::string_view value) {
    std::u32string characters = Utf8::Decode(value);
    if (characterLimit > 0) characters = characters.substr(0, static_cast<std::size_t>(characterLimit));
    caret = std::min(caret, characters.size());
    const std::string before = std::exchange(text, Utf8::Encode(characters));
    ShowText();
    if (text != before) OnValueChanged.Raise(text);
}

void InputField::BeginEditing() {
    if (editing || !IsUsable()) return;
    editing = true;
    caret = Utf8::Decode(text).size();
    Input::SetTyping(true);
    ShowText();
}

void InputField::EndEditing() {
    if (!editing) return;
    // Cleared before listeners are called, so that one which disables the field does not end the
    // editing twice.
    editing = false;
    Input::SetTyping(false);
    ShowText();
    OnEndEdit.Raise(text);
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnFrame() {
    if (!editing) return;
    TakeKeys();
    const bool touchedElsewhere = Input::PointerWentDown() && !IsPressed();
    if (touchedElsewhere || Input::KeyWentDown(Key::Return) || Input::KeyWentDown(Key::Escape)) EndEditing();
}

void InputField::TakeKeys() {
    std::u32string characters = Utf8::Decode(text);
    for (const char32_t typed : Utf8::Decode(Input::TypedText())) {
        // Asked for each character: with a limit of 5 and 4 present, typing two inserts only the
        // first.
        const bool full = characterLimit > 0 && characters.size() >= static_cast<std::size_t>(characterLimit);
        if (typed >= U' ' && !full) characters.insert(caret++, 1, typed);
    }
    if (Input::KeyTyped(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    if (Input::KeyTyped(Key::Delete)) characters.erase(caret, 1);
    if (Input::KeyTyped(Key::Left) && caret > 0) --caret;
    // May step one past the end; SetText brings it back.
    if (Input::KeyTyped(Key::Right)) ++caret;
    if (Input::KeyTyped(Key::Home)) caret = 0;
    if (Input::KeyTyped(Key::End)) caret = characters.size();
    SetText(Utf8::Encode(characters));
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->SetMarkup(false);
    label->SetText(text);
    label->SetCaret(editing ? std::optional(caret) : std::nullopt);
}

}  // namespace Engine
