/*
 * Implements the handles through which callers adjust running tweens, and the time line behind a
 * sequence. A new tweener goes straight to the global TweenRunner, and the handle keeps only a
 * Ref, so each setter checks that first. Inserting a tween into a sequence moves its ownership
 * from the runner to the time line, which from then on seeks it with its own time.
 */
#include "engine/Animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Global.h"

namespace Engine {

Tween::Tween(std::unique_ptr<Tweener> made) : tweener(Global<TweenRunner>().Add(std::move(made))) {}

Tween Tween::SetEase(Ease ease) const {
    if (tweener) tweener->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (tweener) tweener->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (!tweener) return *this;
    tweener->loops = count;
    tweener->loopMode = mode;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (tweener) tweener->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    // Only marks it. The runner drops marked tweens at the end of its step.
    if (tweener) tweener->killed = true;
}

class Sequence::TimeLine final : public Tweener {
public:
    // Starts with no length; Insert stretches it.
    explicit TimeLine(Owner owner) : Tweener(owner, 0) {}

    void Insert(float start, const Tweener* tweener) {
        // Checked before the tween is taken, so that after the throw it still belongs to the
        // runner.
        if (tweener && std::isinf(tweener->TotalTime()))
            throw std::logic_error("a sequence cannot hold an endless tween");
        std::unique_ptr<Tweener> taken = Global<TweenRunner>().Take(tweener);
        // Nothing to add when the tween is empty or already belongs to a sequence.
        if (!taken) return;
        // The length is measured now, so delays and loops must be set before the tween is
        // inserted. A 1 second tween put at 0.5 leaves a 2 second line as it is.
        duration = std::max(duration, start + static_cast<float>(taken->TotalTime()));
        entries.push_back({start, std::move(taken)});
    }

    float End() const { return duration; }
    Owner LineOwner() const { return owner; }

    float lastAppended = 0;

private:
    struct Entry {
        float start;
        std::unique_ptr<Tweener> tweener;
    };

    void Apply(float progress) override {
        // At the end every entry gets a time beyond its own end, so that rounding cannot leave a
        // last callback uncalled.
        const double time = progress < 1 ? progress * duration : std::numeric_limits<double>::max();
        // Entries run in the order of insertion, and one whose start lies ahead gets a negative
        // time, which Seek ignores. A callback may kill the sequence, hence the check before each.
        for (size_t i = 0; i < entries.size() && IsPlaying(); ++i) entries[i].tweener->Seek(time - entries[i].start);
    }

    void Restart() override {
        for (const Entry& entry : entries) entry.tweener->Rewind();
    }

    std::vector<Entry> entries;
};

Sequence::Sequence(Owner owner) : Tween(std::make_unique<TimeLine>(owner)) {
    // Apply turns progress into seconds, so any other ease would warp the time of all entries.
    SetEase(Ease::Linear);
}

Sequence::TimeLine* Sequence::Line() const {
    return static_cast<TimeLine*>(tweener.Get());
}

Sequence Sequence::Append(Tween tween) const {
    // Remembers the old end, where this tween and later joined ones start: after a 1 second tween,
    // both start at 1.
    if (TimeLine* line = Line()) line->lastAppended = line->End();
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return Insert(Line() ? Line()->lastAppended : 0, tween);
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    // If the line is gone, the given tween stays with the runner and plays by itself.
    if (TimeLine* line = Line()) line->Insert(seconds, tween.tweener.Get());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A tween that shows nothing and calls nothing, there only to take up time.
    return Line() ? Append(Tweens::After(Line()->LineOwner(), seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Line() ? Append(Tweens::After(Line()->LineOwner(), 0, std::move(callback))) : *this;
}

Tween Tweens::After(Owner owner, float seconds, std::function<void()> callback) {
    return Value(owner, 0.f, 1.f, seconds, [](float) {}).OnComplete(std::move(callback));
}

void Tweens::Kill(Owner owner) {
    Global<TweenRunner>().Kill(owner);
}

void Tweens::KillAll() {
    Global<TweenRunner>().KillAll();
}

}  // namespace Engine
