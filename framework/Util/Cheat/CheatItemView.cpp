/*
 * Implements the rows of the cheat panel, one subclass for each kind of control. Init fills in the
 * common parts, connects the buttons and lets the subclass show the last status through
 * ShowStatus. A press arrives in OnExecute, which turns the control's state into status text and
 * passes it to Run. The label differs: it has no press and runs its cheat repeatedly to refresh
 * its text.
 */
#include "framework/Util/Cheat/CheatItemView.h"

#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/UI/Controls/InputField.h"
#include "engine/UI/Controls/Slider.h"

namespace Quillbarn::Util::Cheat {

using namespace Engine;

void CheatItemView::Init(const std::string& itemName, const std::string& description, Execute callback,
                         const std::string& status) {
    Object().SetName(itemName);
    _textName->SetText(itemName);
    _textDescription->SetText(description);
    // The description starts folded; two buttons lead to the same toggle.
    _objDescription->SetActive(false);
    _btnDescription->OnClick.Subscribe(this, &CheatItemView::ToggleDescription);
    _buttonInfo->OnClick.Subscribe(this, &CheatItemView::ToggleDescription);
    if (_buttonExecute) _buttonExecute->OnClick.Subscribe(this, &CheatItemView::OnExecute);
    // The callback must be stored before ShowStatus, because a label runs its cheat from there and
    // would otherwise show empty text.
    _onClick = std::move(callback);
    ShowStatus(status);
}

namespace {

class CheatItemButton : public CheatItemView {
    // A plain button has no state to report, so its cheat gets an empty status.
    void OnExecute() override { Run(""); }
};
ENGINE_COMPONENT(CheatItemButton)

class CheatItemCheckBox : public CheatItemView {
    void ShowStatus(const std::string& status) override {
        // Text that does not read as a bool, such as an empty first status, shows as unchecked.
        _iconCheck->SetActive(Text::ParseBool(status).value_or(false));
    }

    void OnExecute() override {
        // The mark flips first, so the cheat is given the new state and not the one before the
        // press.
        _iconCheck->SetActive(!_iconCheck->IsActive());
        Run(Text::Of(_iconCheck->IsActive()));
    }

    Ref<Engine::Object> _iconCheck;
    ENGINE_FIELDS(CheatItemCheckBox, CheatItemView, _iconCheck)
};
ENGINE_COMPONENT(CheatItemCheckBox)

class CheatItemInputField : public CheatItemView {
    void ShowStatus(const std::string& status) override { _placeholder->SetText(status); }

    void OnExecute() override {
        const std::string text = _inputField->Text();
        Run(text);
        // The text just sent stays visible as the placeholder, while the field is emptied for the
        // next entry.
        ShowStatus(text);
        _inputField->SetText("");
    }

    Ref<InputField> _inputField;
    Ref<Label> _placeholder;
    ENGINE_FIELDS(CheatItemInputField, CheatItemView, _inputField, _placeholder)
};
ENGINE_COMPONENT(CheatItemInputField)

class CheatItemSlider : public CheatItemView {
    void ShowStatus(const std::string& status) override {
        _slider->SetValue(Text::ParseFloat(status).value_or(0));
        // The first value is set before the subscription, so the direct call below is what shows
        // it.
        _slider->OnValueChanged.Subscribe(this, &CheatItemSlider::ShowValue);
        ShowValue();
    }

    // The cheat runs on a press only; dragging just updates the number. That number has at most
    // two decimals, while the cheat's text is made without this format.
    void OnExecute() override { Run(Text::Of(_slider->Value())); }
    void ShowValue() { _textValue->SetText(Text::Of(_slider->Value(), "0.##")); }

    Ref<Slider> _slider;
    Ref<Label> _textValue;
    ENGINE_FIELDS(CheatItemSlider, CheatItemView, _slider, _textValue)
};
ENGINE_COMPONENT(CheatItemSlider)

class CheatItemLabel : public CheatItemView {
    static constexpr double UPDATE_INTERVAL = 0.2;  // game seconds

    void ShowStatus(const std::string& status) override {
        _nextLabelUpdateTime = Time::Now() + UPDATE_INTERVAL;
        // The text shown is what the cheat returns, not the status itself. The status from Init
        // reaches the cheat once; later refreshes from OnFrame pass an empty one.
        _label->SetText(Run(status));
    }

    void OnFrame() override {
        if (Time::Now() >= _nextLabelUpdateTime) ShowStatus("");
    }

    Ref<Label> _label;
    ENGINE_FIELDS(CheatItemLabel, CheatItemView, _label)

    double _nextLabelUpdateTime = 0;
};
ENGINE_COMPONENT(CheatItemLabel)

}  // namespace

}  // namespace Quillbarn::Util::Cheat
