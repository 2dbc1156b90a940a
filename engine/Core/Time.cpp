/*
 * Advances the game's clocks and reads real and calendar time from a replaceable source.
 * BeginFrame moves scaled and unscaled time on by one frame; after it, repeated calls of
 * NextPhysicsStep enter the fixed steps that fit into the new game time.
 */
#include "engine/Core/Time.h"

#include <algorithm>

#include "engine/Core/Clock.h"

namespace Engine {
namespace {

constexpr float FastestScale = 100;

std::shared_ptr<Clock>& Source() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

Time::State Time::state{.scale = 1};

void Time::SetScale(float scale) {
    // NaN fails the comparison and gives 0.
    state.scale = scale > 0 ? std::min(scale, FastestScale) : 0;
}

double Time::RealNow() {
    return Source()->RealSeconds();
}

DateTime Time::Utc() {
    return DateTime::FromUnixMicroseconds(Source()->UnixMicroseconds());
}

DateTime Time::Local() {
    return Utc().ToOffset(TimeSpan::FromSeconds(UtcOffsetSeconds()));
}

int Time::UtcOffsetSeconds() {
    return Source()->UtcOffsetSeconds();
}

void Time::Restart(std::shared_ptr<Clock> source) {
    Source() = std::move(source);
    state = {.scale = 1};
}

void Time::BeginFrame(float seconds) {
    Source()->OnFrame(seconds);
    // A stall of 2 s counts as a third of a second, which limits the physics steps it can cause.
    state.unscaledDelta = std::clamp(seconds, 0.f, LongestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    ++state.frames;
}

bool Time::NextPhysicsStep() {
    state.inPhysicsStep = PhysicsNow() + PhysicsDelta <= state.now;
    if (state.inPhysicsStep) ++state.physicsSteps;
    return state.inPhysicsStep;
}

}  // namespace Engine
