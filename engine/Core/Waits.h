#pragma once

#include <coroutine>
#include <utility>

#include "engine/Core/Routine.h"

// What a routine can `co_await`, besides another routine.
namespace Engine {

/// Goes on in the next frame, after its OnFrame calls.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// Goes on after the next physics step.
struct NextPhysicsStep : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

/// Goes on once this frame has been drawn.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

enum class TimeBase { Game, Unscaled, Real };

/// Sleeps at no cost, and at least until the next frame.
class Sleep : public std::suspend_always {
public:
    Sleep(TimeBase base, double seconds) : base(base), seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

private:
    TimeBase base;
    double seconds;
};

inline Sleep Seconds(double seconds) {
    return {TimeBase::Game, seconds};
}

inline Sleep UnscaledSeconds(double seconds) {
    return {TimeBase::Unscaled, seconds};
}

inline Sleep RealSeconds(double seconds) {
    return {TimeBase::Real, seconds};
}

/// A wait that is tested at once, and then in every frame.
class Condition {
public:
    virtual bool Holds() = 0;

    bool await_ready() { return Holds(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    ~Condition() = default;
};

/// The predicate lives inside the waiting routine, so it may capture that routine's variables by reference.
template <class Predicate>
class Until final : public Condition {
public:
    explicit Until(Predicate predicate) : predicate(std::move(predicate)) {}
    bool Holds() override { return static_cast<bool>(predicate()); }

private:
    Predicate predicate;
};

template <class Predicate>
auto While(Predicate predicate) {
    return Until([predicate = std::move(predicate)]() mutable { return !predicate(); });
}

/// Waits for a routine that was started on its own.
inline auto operator co_await(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

}  // namespace Engine
