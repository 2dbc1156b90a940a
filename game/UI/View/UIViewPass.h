#pragma once

#include <vector>

#include "engine/Scene/Action.h"
#include "game/UI/Widgets.h"

/// The bar of the level pass on the main screen, into which stars fly whenever experience is gained.
class UIViewPass : public Engine::Component {
public:
    /// Stars fly unless `isInit`.
    void RefreshLevelPass(bool isInit);
    /// Does nothing while stars are being launched.
    void ShowStarAnimation();

private:
    void OnCreate() override;
    void OnFirstFrame() override { RefreshLevelPass(true); }
    Engine::Routine LaunchStars();
    void Fly(Engine::UIRect& star);

    Engine::Ref<Engine::Label> levelPassText;
    Engine::Ref<Engine::Slider> levelPassSlider;
    std::vector<Engine::Ref<Engine::UIRect>> starList;
    Engine::Ref<Engine::Object> starTargetPosition;
    Engine::Action onLevelUp;
    ENGINE_FIELDS(UIViewPass, Component, levelPassText, levelPassSlider, starList, starTargetPosition, onLevelUp)

    int shownLevel = 0;
    Engine::RoutineHandle animationCoroutine;
};
