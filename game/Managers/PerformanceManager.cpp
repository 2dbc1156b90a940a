/*
 * Counts frames against real time and derives from the result how far the render scale might be
 * lowered. OnFrame updates the measured rate about twice a second. DetermineResolution, which
 * nothing in this class calls, compares that rate with the target through GoalFactor and moves a
 * smooth factor towards the goal.
 */
#include "game/Managers/PerformanceManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Screen.h"

using namespace Engine;

ENGINE_COMPONENT(PerformanceManager)

void PerformanceManager::OnCreate() {
    Screen::SetNeverSleeps(true);
    m_LastFrameTime = Time::RealNow();
    m_FpsNextPeriod = m_LastFrameTime + fpsMeasurePeriod;
}

void PerformanceManager::AdjustFramerate(int rate) {
    frameRateCap = rate;
    Screen::SetTargetFrameRate(frameRateCap);
}

void PerformanceManager::OnFrame() {
    ++m_FpsAccumulator;
    const double now = Time::RealNow();
    // The second test keeps the division below from having a zero or negative time span.
    if (now <= m_FpsNextPeriod || now <= m_LastFrameTime) return;
    const double rate = std::ceil(m_FpsAccumulator / (now - m_LastFrameTime));
    // For example, 31 frames in 0.51 seconds give 60.8, rounded up to 61 and then held to a target
    // of 60.
    m_CurrentFps = static_cast<int>(std::min<double>(rate, Screen::TargetFrameRate()));
    m_FpsAccumulator = 0;
    // Steps from the planned end, not from now, so small delays do not add up.
    m_FpsNextPeriod += fpsMeasurePeriod;
    m_LastFrameTime = now;
}

void PerformanceManager::DetermineResolution() {
    if (Device::IsEditor()) return;
    float& factor = currentDynamicResolutionFactor;
    const float goal = GoalFactor();
    // Closes half of the gap per second on the way down, but only a twentieth on the way up. From
    // 1 towards 0.85, a frame of 0.1 seconds moves it by 0.15 * 0.05, to 0.9925.
    factor += (goal - factor) * Clamp01(Time::Delta() * (factor > goal ? 0.5f : 0.05f));
    // Only on the way up: a first step down is smaller than this margin, and would be undone in every frame.
    if (goal == 1 && factor >= 0.99f) factor = 1;

    // Rounds up to the next twentieth, so 0.87 becomes 0.9 and small movements of the factor do
    // not show.
    currentDynamicResolution = std::ceil(factor * 20) / 20;
    if (currentDynamicResolution != previousRenderScale) {
        Log::Info("PerformanceManager.DetermineResolution: " + Text::Of(currentDynamicResolution));
    }
    previousRenderScale = currentDynamicResolution;
}

float PerformanceManager::GoalFactor() const {
    const auto measured = static_cast<float>(m_CurrentFps);
    const auto target = static_cast<float>(Screen::TargetFrameRate());
    // At a target of 60, up to 54 measured frames give 0.85, 55 and 56 give 0.9, 57 and 58 give
    // 0.95, and from 59 on the full scale.
    if (measured * 1.1f < target) return 0.85f;
    if (measured * 1.07f < target) return 0.9f;
    return measured * 1.03f < target ? 0.95f : 1;
}
