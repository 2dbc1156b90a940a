/*
 * Runs one small state machine for each layer of a controller. Setting a parameter only stores a
 * number and raises `mustChoose`; the next `Step` lets the layers choose their states, then moves
 * the clips on and fires their events. Enabled animators sit in one global list that `StepAll`
 * walks and afterwards prunes. `values` and `playbacks` run parallel to the controller's
 * parameters and layers, so `Prepare` has to come before anything indexes them.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Action.h"

namespace Engine {
namespace {

using Type = AnimatorParameter::Type;
using State = AnimatorController::State;

struct Animators {
    std::vector<Ref<Animator>> listed;
    /// Of its loop, at which the next animator starts: a crowd must not breathe and blink as one.
    float phase = 0.f;

    // Steps by the golden ratio's fraction, which keeps successive phases well apart: 0.618,
    // 0.236, 0.854 and so on.
    float NextPhase() { return phase = Repeat(phase + 0.618034f, 1.f); }
};

// Half-open, so a moment on the border of two steps fires in the later one and not twice.
bool Reaches(float from, float to, float moment) {
    return from <= moment && moment < to;
}

}  // namespace

ENGINE_COMPONENT(Animator)

void Animator::StepAll(float seconds) {
    std::vector<Ref<Animator>>& animators = Global<Animators>().listed;
    // By index: an event may enable another animator.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Step(seconds);
    }
    // Pruning waits until the walk is over, since erasing earlier would shift the indices.
    // Clearing `listed` lets `OnEnable` add the animator again; one that was disabled and enabled
    // in between still has its entry and keeps it.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (animator) animator->listed = animator->IsActiveAndEnabled();
        return !animator || !animator->listed;
    });
}

void Animator::SetBool(AnimatorParameter parameter, bool value) {
    Set(parameter, Type::Bool, value ? 1.f : 0.f);
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    // A NaN never equals the stored value, so `Set` would see a change on each call, and as a
    // speed it would spoil the clip's time.
    Set(parameter, Type::Float, std::isfinite(value) ? value : 0.f);
}

void Animator::SetInteger(AnimatorParameter parameter, int value) {
    Set(parameter, Type::Integer, static_cast<float>(value));
}

void Animator::SetTrigger(AnimatorParameter parameter) {
    Set(parameter, Type::Trigger, 1.f);
}

void Animator::ResetTrigger(AnimatorParameter parameter) {
    Set(parameter, Type::Trigger, 0.f);
}

// Searches the layers in order and starts the state in the first that has it, whatever its
// conditions say.
void Animator::Play(std::string_view state) {
    if (!controller) return;
    Prepare();
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) {
        const AnimatorController::Layer& states = controller->layers[layer];
        const auto found = std::ranges::find(states, state, &State::name);
        if (found == states.end()) continue;
        Enter(layer, static_cast<int>(found - states.begin()));
        // Undoes the random-looking start that `Enter` gives to the first looping state of a
        // layer.
        playbacks[layer].current.time = 0.f;
        if (movesObject) MoveObject();
        return;
    }
    Log::Warning(Object().Path() + ": the animator has no state \"" + std::string(state) + "\"");
}

bool Animator::IsPlaying(std::string_view state) const {
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) {
        const int current = playbacks[layer].current.state;
        if (current >= 0 && controller->layers[layer][current].name == state) return true;
    }
    return false;
}

void Animator::OnEnable() {
    if (!controller || listed) return;
    Prepare();
    Global<Animators>().listed.push_back(this);
    listed = true;
}

void Animator::OnDisable() {
    // With no current state, the next one counts as a layer's first again: it shows at once,
    // without a fade.
    std::ranges::fill(playbacks, Playback());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (controller->parameters[i].type == Type::Trigger) values[i] = 0.f;
    }
    mustChoose = true;
}

// Needs a controller, which the callers check. Later calls return early, so pointers into `values`
// stay good.
void Animator::Prepare() const {
    if (!values.empty() || !playbacks.empty()) return;
    values.reserve(controller->parameters.size());
    for (const AnimatorController::Parameter& parameter : controller->parameters) values.push_back(parameter.initial);
    playbacks.resize(controller->layers.size());
}

float* Animator::Find(AnimatorParameter parameter, Type type) const {
    if (!controller) return nullptr;
    Prepare();
    const std::vector<AnimatorController::Parameter>& parameters = controller->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == parameter.id && parameters[i].type == type) return &values[i];
    }
    // Warns once per animator, as a parameter may be set on every frame.
    if (!std::exchange(warned, true)) Log::Warning(Object().Path() + ": the animator lacks a parameter that is in use");
    return nullptr;
}

void Animator::Set(AnimatorParameter parameter, Type type, float value) {
    float* stored = Find(parameter, type);
    // Setting the same value again costs no new choice.
    if (!stored || *stored == value) return;
    *stored = value;
    mustChoose = true;
}

void Animator::Step(float seconds) {
    // Cleared before the work: a clip that ends or an event that sets a parameter during `Advance`
    // raises it again, for the next step.
    if (std::exchange(mustChoose, false)) {
        for (std::size_t layer = 0; layer < playbacks.size(); ++layer) Choose(layer);
    }
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) Advance(layer, seconds);
    if (movesObject) MoveObject();
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    return condition.Holds(values[condition.parameter]);
}

// Earlier states have priority. Take Hit (a trigger), Walk ("Speed > 0.1") and Idle, with Speed at
// 0.5: the trigger enters Hit, and when its clip ends, Hit is no longer called and has no `then`,
// so the scan goes on to Walk.
void Animator::Choose(std::size_t layer) {
    const AnimatorController::Layer& states = controller->layers[layer];
    const Cursor current = playbacks[layer].current;
    const auto holds = [this](const AnimatorController::Condition& condition) { return Holds(condition); };

    for (int index = 0; index < std::ssize(states); ++index) {
        const State& state = states[index];
        const bool called = !state.once && std::ranges::all_of(state.when, holds);
        // Used up even if `until` rejects the state just below. Triggers of states further down
        // stay set when the scan returns before them.
        if (called && state.trigger >= 0) values[state.trigger] = 0.f;
        if (std::ranges::any_of(state.until, holds)) continue;

        // Comes before the test for the current state, so a trigger restarts a one-shot that is
        // already playing.
        if (called && state.IsOneShot()) return Enter(layer, index);
        if (index == current.state) {
            // A one-shot stays although its trigger is gone, until its clip has run out, or for
            // good with `hold`.
            if (called || (state.IsOneShot() && (state.hold || current.time < state.clip->length))) return;
            if (state.then >= 0) return Enter(layer, state.then);
        } else if (called) {
            return Enter(layer, index);
        }
    }
}

void Animator::Enter(std::size_t layer, int index) {
    const State& state = controller->layers[layer][index];
    Playback& playback = playbacks[layer];
    const bool isFirst = playback.current.state < 0;
    // Of two states in mid-fade, the one that shows more goes on fading.
    if (playback.blend >= 0.5f) playback.fading = playback.current;
    playback.current = {index, 0.f};
    // A blend of 1 also keeps `Advance` from dividing by a fade of 0.
    playback.blend = isFirst || state.fade <= 0.f ? 1.f : 0.f;
    if (isFirst && state.clip && state.clip->loop) {
        playback.current.time = Global<Animators>().NextPhase() * state.clip->length;
    }
}

void Animator::Advance(std::size_t layer, float seconds) {
    Playback& playback = playbacks[layer];
    if (playback.current.state < 0) return;
    const State& state = controller->layers[layer][playback.current.state];
    if (playback.blend < 1.f) {
        playback.blend = std::min(1.f, playback.blend + seconds / state.fade);
        playback.fading.time += seconds;
    }
    const Clip* clip = state.clip.Get();
    if (!clip) return;

    const float speed = state.speed * (state.speedBy < 0 ? 1.f : values[state.speedBy]);
    const float from = playback.current.time;
    // A negative speed counts as 0, so time never runs backwards.
    const float to = from + seconds * std::max(speed, 0.f);
    playback.current.time = to < clip->length ? to : clip->loop ? Repeat(to, clip->length) : clip->length;
    // True only in the step that reaches the end, because the time then rests at exactly the
    // length.
    if (!clip->loop && from < clip->length && to >= clip->length) mustChoose = true;

    for (const Clip::Cue& cue : clip->events) {
        // The second test finds cues just past the wrap: with a length of 1 and a step from 0.9 to
        // 1.1, a cue at 0.05 is met as 1.05.
        if (Reaches(from, to, cue.time) || (clip->loop && Reaches(from, to, cue.time + clip->length))) {
            Guarded("an animation event", [&] { CallOperation(Object(), cue.call, cue.with); });
        }
    }
}

}  // namespace Engine
