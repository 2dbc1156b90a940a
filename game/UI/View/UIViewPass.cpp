/*
 * Mirrors the game manager's pass level and experience, and launches stars when a refresh is not
 * the initial one. A routine starts the stars one by one, and each then flies on its own tween, so
 * flights can outlast the routine.
 */
#include "game/UI/View/UIViewPass.h"

#include <utility>

#include "engine/Animation/Tween.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/UI/Controls/Slider.h"
#include "engine/UI/Label.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(UIViewPass)

void UIViewPass::OnCreate() {
    GameManager::Instance()->OnChangeLevelPass.Subscribe(this, &UIViewPass::RefreshLevelPass);
}

void UIViewPass::RefreshLevelPass(bool isInit) {
    const GameManager& game = *GameManager::Instance();
    levelPassText->SetText(Text::Of(game.PassLevel()));
    levelPassSlider->SetValue(game.CurrentExp());
    // The exchange returns the old level while storing the new one: going from 3 to 4 compares 3 <
    // 4 and leaves 4. It runs before the early return, so the initial refresh sets the baseline
    // without raising onLevelUp.
    const bool hasRisen = std::exchange(shownLevel, game.PassLevel()) < game.PassLevel();
    if (isInit) return;
    ShowStarAnimation();
    if (hasRisen) onLevelUp.Invoke();
}

void UIViewPass::ShowStarAnimation() {
    if (!animationCoroutine.IsRunning()) animationCoroutine = StartRoutine(LaunchStars());
}

Routine UIViewPass::LaunchStars() {
    for (const Ref<UIRect>& star : starList) {
        // A star from the previous launch may still be in flight, and its old tween would fight
        // the new one.
        Tweens::Kill(star);
        star->SetAnchoredPosition(Vec2(0));
        star->Object().SetActive(true);
        // Waiting a frame per star staggers the launches.
        co_await NextFrame();
        Fly(*star);
    }
}

void UIViewPass::Fly(UIRect& star) {
    // A random point 100 units from the start, so the stars spread out before heading for the
    // target.
    const Vec2 burst = 100.f * Random().OnUnitCircle();
    Sequence(star)
        .Append(Tweens::To(star, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, burst, 0.3f))
        .Append(Tweens::Move(star.Object(), starTargetPosition->Position(), 0.5f).SetEase(Ease::InQuad))
        .OnComplete([&star] {
            star.SetAnchoredPosition(Vec2(0));
            star.Object().SetActive(false);
        });
}
