#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Animation/Ease.h"
#include "engine/Core/Recycled.h"
#include "engine/Core/Ref.h"

namespace Engine {

enum class LoopMode { Restart, Yoyo };

/// The state behind a Tween. A subclass says what moves.
class Tweener : public Tracked, public Recycled {
public:
    Tweener(Owner owner, float duration) : owner(owner), duration(duration > 0 ? duration : 0) {}

    /// Shows the state `time` seconds after its start, the delay included, and completes it at its end.
    void Seek(double time);
    /// With its delay and all its loops; infinite for an endless one.
    double TotalTime() const;
    bool IsPlaying() const { return !ended && !killed && owner.IsAlive(); }
    /// Lets an ended tween play again, from the start values that it took the first time.
    void Rewind();

protected:
    /// Takes the start values, once the delay has passed.
    virtual void Begin() {}
    /// `progress` is eased, so it may leave 0..1.
    virtual void Apply(float progress) = 0;
    /// Another loop begins.
    virtual void Restart() {}

    Owner owner;
    float duration;

private:
    friend class Tween;
    friend class TweenRunner;

    void ShowLoop(double loopIndex, float progress);

    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
    double loop = 0;
    bool begun = false;
    bool ended = false;
    bool killed = false;
    std::function<void()> onComplete;
};

/// Owns and steps the tweens that are not part of a sequence.
class TweenRunner {
public:
    Tweener& Add(std::unique_ptr<Tweener> tweener);
    /// Hands a tween over to a sequence; null if it is not here.
    std::unique_ptr<Tweener> Take(const Tweener* tweener);
    void Kill(Owner owner);
    void KillAll();
    void Step();

private:
    std::vector<std::unique_ptr<Tweener>> tweeners;  // null where one was taken
};

}  // namespace Engine
