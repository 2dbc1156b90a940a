/*
 * Turns elapsed time into loops and eased progress, and steps all the tweens that stand alone.
 * Each frame TweenRunner::Step adds the frame time to a tween and calls Seek, which begins it once
 * the delay is over, applies its state and completes it. Tweens inside a sequence get the same
 * Seek from their time line instead.
 */
#include "engine/Animation/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

/// Frame times are floats, so they can add up to just under a duration.
constexpr double Tolerance = 1e-6;

}  // namespace

void Tweener::Seek(double time) {
    if (!IsPlaying() || time < delay) return;
    if (!std::exchange(begun, true)) Begin();

    // A zero duration is over at once, even when endless, which also avoids dividing by zero
    // below.
    const bool over = duration == 0 || time + Tolerance >= TotalTime();
    const double position = over ? 0 : (time - delay) / duration;
    // With a duration of 2, no delay and 3 loops, time 4.5 gives position 2.25: loop 2 at progress
    // 0.25. At the end it is the last loop, 2, at progress 1.
    const double current = over ? std::max(loops, 1) - 1 : std::floor(position);
    if (current != loop) {
        // Finishes the loop shown last before starting over, so that a sequence still runs the
        // entries left in it. Loops skipped by a long frame are not shown.
        ShowLoop(loop, 1);
        Restart();
        loop = current;
    }
    ShowLoop(loop, over ? 1 : static_cast<float>(position - loop));

    // Applying the state may have killed the tween or ended its owner, and then it must not
    // complete.
    if (!over || !IsPlaying()) return;
    // Set before the callback, which thus finds the tween no longer playing.
    ended = true;
    if (onComplete) onComplete();
}

void Tweener::ShowLoop(double loopIndex, float progress) {
    const bool backwards = loopMode == LoopMode::Yoyo && std::fmod(loopIndex, 2) == 1;
    // Reversed before easing, so that the way back mirrors the way out.
    if (IsPlaying()) Apply(Eased(ease, backwards ? 1 - progress : progress));
}

double Tweener::TotalTime() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{duration} * std::max(loops, 1);
}

void Tweener::Rewind() {
    // `begun` stays set, which keeps the first start values, and a killed tween stays killed.
    ended = false;
    loop = 0;
    Restart();
}

Tweener& TweenRunner::Add(std::unique_ptr<Tweener> tweener) {
    return *tweeners.emplace_back(std::move(tweener));
}

std::unique_ptr<Tweener> TweenRunner::Take(const Tweener* tweener) {
    const auto found = std::ranges::find(tweeners, tweener, &std::unique_ptr<Tweener>::get);
    // Leaves a null slot instead of erasing, since a callback may take tweens while Step walks the
    // list by index.
    return found == tweeners.end() ? nullptr : std::move(*found);
}

void TweenRunner::Kill(Owner owner) {
    for (const auto& tweener : tweeners) {
        if (tweener && tweener->owner == owner) tweener->killed = true;
    }
}

void TweenRunner::KillAll() {
    for (const auto& tweener : tweeners) {
        if (tweener) tweener->killed = true;
    }
}

void TweenRunner::Step() {
    // Tweens that a callback starts wait for the next frame.
    const size_t count = tweeners.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds the tweener and not its slot, because a callback that adds tweens can reallocate
        // the vector.
        Tweener* tweener = tweeners[i].get();
        if (!tweener) continue;
        tweener->elapsed += Time::Delta();
        try {
            tweener->Seek(tweener->elapsed);
        } catch (...) {
            Log::Exception("a tween");
            // One that throws is dropped, and the others go on.
            tweener->killed = true;
        }
    }
    std::erase_if(tweeners, [](const auto& tweener) { return !tweener || !tweener->IsPlaying(); });
}

}  // namespace Engine
