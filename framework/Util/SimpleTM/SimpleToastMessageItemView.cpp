/*
 * Plays a toast as one routine: a rise with fade-in, a hold, and a further rise with fade-out, 2.5
 * seconds in all. Show swaps the text and restarts that routine, and the callback runs only when
 * it reaches its end.
 */
#include "framework/Util/SimpleTM/SimpleToastMessageItemView.h"

#include "engine/Core/Waits.h"
#include "framework/Util/Animation/Progress.h"

namespace Quillbarn::Util::STM {

using namespace Engine;

namespace {

constexpr float RiseSeconds = 0.25f;
constexpr float HoldSeconds = 2;
constexpr float HoldHeight = 50;
constexpr float EndHeight = 120;

}  // namespace

ENGINE_COMPONENT(SimpleToastMessageItemView)

void SimpleToastMessageItemView::Init(const SimpleToastMessageSettings& settings) {
    if (settings.BgSprite) _imageBg->SetSprite(settings.BgSprite);
    _imageBg->SetColor(settings.BgColor);
    SetFont(settings.FontAsset, settings.FontMaterial);
}

void SimpleToastMessageItemView::SetFont(std::string_view font, Asset<UIMaterial> fontMaterial) {
    _tmpMessage->SetFont(font);
    _tmpMessage->SetMaterial(std::move(fontMaterial));
}

void SimpleToastMessageItemView::Show(std::string_view message, std::function<void()> doneCallback) {
    _tmpMessage->SetText(message);
    // The old routine must stop first, or two of them would write the same position and alpha.
    _coShow.Stop();
    _coShow = StartRoutine(Play(std::move(doneCallback)));
}

Routine SimpleToastMessageItemView::Play(std::function<void()> doneCallback) {
    co_await Rise(0, HoldHeight, 1);
    co_await Seconds(HoldSeconds);
    co_await Rise(HoldHeight, EndHeight, 0);
    if (doneCallback) doneCallback();
}

Routine SimpleToastMessageItemView::Rise(float fromHeight, float toHeight, float toAlpha) {
    const auto show = [&](float height, float alpha) {
        _rtfSelf->SetAnchoredPosition({0, height});
        _canvasGroup->SetAlpha(alpha);
    };
    co_await Progress(RiseSeconds, [&](float ratio) {
        // The starting alpha is the opposite of the target: 1 fades from 0 to 1, and 0 from 1 to
        // 0. The curve shapes the height alone.
        show(Lerp(fromHeight, toHeight, _curve.Evaluate(ratio)), Lerp(1 - toAlpha, toAlpha, ratio));
    });
    // Sets the exact end pose, whatever the curve gives at its end.
    show(toHeight, toAlpha);
}

}  // namespace Quillbarn::Util::STM
