/*
 * Keeps one flag and draws it as a background colour and a knob position. A tap flips the flag and
 * starts the slide before it tells the listeners, so they already find the new state. The first
 * frame draws without animation whatever Init has set by then.
 */
#include "game/UI/CustomButton/SlideToggleButton.h"

#include "engine/Animation/Tween.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(SlideToggleButton)

void SlideToggleButton::OnCreate() {
    RequireComponent<Button>().OnClick.Subscribe(this, &SlideToggleButton::OnClick);
}

void SlideToggleButton::OnClick() {
    PlayButtonSound();
    isOn = !isOn;
    Draw(true);
    onClick.Invoke();
    OnChangeValue.Raise(isOn);
}

void SlideToggleButton::Draw(bool animated) {
    constexpr float SlideTime = 0.2f;
    const Color color{0, isOn ? 1.f : 0.f, 0, 1};
    // On is green with the knob at 0; off is black with the knob 90 units to the left.
    const Vec2 position{isOn ? 0 : -90, 0};
    UIRect& knob = buttonImage->Rectangle();
    // A slide still running from a quick earlier tap would go on pulling towards the old state.
    Tweens::Kill(backgroundImage);
    Tweens::Kill(knob);
    if (animated) {
        Tweens::Tint(*backgroundImage, color, SlideTime);
        Tweens::To(knob, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, position, SlideTime);
    } else {
        backgroundImage->SetColor(color);
        knob.SetAnchoredPosition(position);
    }
}
