#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Animation/Tweener.h"
#include "engine/Core/Color.h"
#include "engine/Core/Math.h"

namespace Engine {

class Object;

/// Names a running tween; it may be empty or outlive the tween, and then every call does nothing. A tween starts in
/// this frame's tween step from the values that it finds there, eases OutQuad, runs on while its object is inactive,
/// and ends with its owner: the object or component that it moves.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::unique_ptr<Tweener> tweener);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Not called for a tween that is killed. What it captures beside the owner should be a Ref.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const { return tweener && tweener->IsPlaying(); }
    /// Stops where it is.
    void Kill() const;

protected:
    friend class Sequence;
    Ref<Tweener> tweener;
};

/// Tweens and calls laid out on one time line, which has no ease of its own and loops only by restarting.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(Tween tween) const;
    /// Starts with the one appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float seconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    class TimeLine;
    TimeLine* Line() const;
};

namespace Tweens {

/// The general form: `read()` gives the start value, and `show(start, progress)` applies each step.
template <class Read, class Show>
Tween Custom(Owner owner, float seconds, Read read, Show show) {
    struct Custom final : Tweener {
        Custom(Owner owner, float seconds, Read read, Show show)
            : Tweener(owner, seconds), read(std::move(read)), show(std::move(show)) {}
        void Begin() override { start = read(); }
        void Apply(float progress) override { show(start, progress); }

        Read read;
        Show show;
        std::decay_t<std::invoke_result_t<Read>> start{};
    };
    return Tween(std::make_unique<Custom>(owner, seconds, std::move(read), std::move(show)));
}

/// Lands exactly on `to`, whatever the rounding on the way.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

/// Hands `set` a value that goes from one end to the other.
template <class T, class Setter>
Tween Value(Owner owner, T from, T to, float seconds, Setter set) {
    return Custom(
        owner, seconds, [from] { return from; }, [to, set](T start, float t) mutable { set(Blend(start, to, t)); });
}

/// Moves a property: `To(rect, &UIRect::Size, &UIRect::SetSize, {80, 80}, 0.2f)`.
template <class T, class Getter, class Setter>
Tween To(T& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, T&>> to, float seconds) {
    return Custom(
        target, seconds, [&target, get] { return (target.*get)(); },
        [&target, set, to](const decltype(to)& start, float t) { (target.*set)(Blend(start, to, t)); });
}

/// For a component with Color and SetColor.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return To(target, &T::Color, &T::SetColor, to, seconds);
}

/// For a component with Alpha and SetAlpha, or with a colour.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return To(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
    } else {
        return Custom(
            target, seconds, [&target] { return target.Color().a; },
            [&target, alpha](float start, float t) {
                target.SetColor(target.Color().WithAlpha(Blend(start, alpha, t)));
            });
    }
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
/// Straight pieces through the points at an even speed, from where it stands.
Tween MoveAlong(Object& object, std::vector<Vec3> points, float seconds);
/// Travels evenly, in `jumps` arcs that rise `height` above the straight line.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
/// Swings about its scale and settles there again. `vibrato` is swings a second; with an elasticity of 0 it never
/// swings below its start, with 1 as far below as above.
Tween PunchScale(Object& object, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1);

/// The short way round, to Euler angles.
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween RotateLocal(Object& object, Vec3 degrees, float seconds);
/// Turns about its own axes by angles that may be whole turns or more.
Tween Spin(Object& object, Vec3 degrees, float seconds);
/// Turns +z to a point.
Tween LookAt(Object& object, Vec3 point, float seconds);

Tween After(Owner owner, float seconds, std::function<void()> callback);

/// Stops that owner's tweens and sequences without completing them.
void Kill(Owner owner);
void KillAll();

}  // namespace Tweens

}  // namespace Engine
