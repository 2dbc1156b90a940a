#pragma once

#include "game/Common/SingletonBase.h"

/// Keeps the screen awake, applies and measures the frame rate, and can suggest a render scale that would reach it.
class PerformanceManager : public SingletonBase<PerformanceManager> {
public:
    void AdjustFramerate(int rate);
    /// Over the last half second of real time; never above the target.
    int CurrentFPS() const { return m_CurrentFps; }

    bool UseDynamicResolutionAndRenderScaleOptions() const { return useDynamicResolutionAndRenderScaleOptions; }
    /// A multiple of 0.05. It is only a suggestion: nothing here applies it.
    float CurrentRenderScale() const { return currentDynamicResolution; }
    /// Moves the suggestion on by one frame: quickly down, slowly up.
    void DetermineResolution();

private:
    static constexpr float fpsMeasurePeriod = 0.5f;  // seconds

    void OnCreate() override;
    void OnFrame() override;
    float GoalFactor() const;

    int frameRateCap = 60;
    float currentDynamicResolution = 0;
    float currentDynamicResolutionFactor = 1;
    bool useDynamicResolutionAndRenderScaleOptions = true;
    ENGINE_FIELDS(PerformanceManager, Component, frameRateCap, currentDynamicResolution, currentDynamicResolutionFactor,
                  useDynamicResolutionAndRenderScaleOptions)

    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    double m_LastFrameTime = 0;
    int m_CurrentFps = 0;
    float previousRenderScale = -1;
};
