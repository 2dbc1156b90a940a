#pragma once

#include "game/UI/HUD/HUDBase.h"

/// The round gauge of work in progress. While it is empty or full it is invisible and costs nothing.
class HUDCircleProgressBar : public HUDBase {
public:
    /// The share of the work that is left: the gauge fills as it falls from 1 to 0.
    void SetValue(float progress);

private:
    void OnCreate() override { ShowWhileBusy(); }
    void ShowWhileBusy();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Slider> gauge;
    ENGINE_FIELDS(HUDCircleProgressBar, HUDBase, canvas, gauge)
};
