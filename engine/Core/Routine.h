#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/Core/Recycled.h"
#include "engine/Core/Ref.h"

namespace Engine {

class RoutineGroup;

/// A function that can wait for time to pass; see Waits.h. It does nothing until it is started, or awaited by another
/// routine, which costs no frame. Its parameters are values, never references, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class RoutineGroup;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// The state of a routine. The outermost of a nest is the one that is scheduled and stopped.
class Routine::promise_type : public Tracked, public Recycled {
public:
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

private:
    friend class Routine;
    friend class RoutineGroup;
    friend class RoutineHandle;
    friend class Scheduler;

    std::coroutine_handle<> caller = std::noop_coroutine();
    promise_type* outermost = this;
    std::exception_ptr failure;

    std::coroutine_handle<> waiting;  // the innermost frame, which goes on when the wait ends
    RoutineGroup* group = nullptr;    // null once stopped
    promise_type* previous = nullptr;
    promise_type* next = nullptr;
    bool executing = false;
};

/// Names a started routine. It may be empty or outlive the routine; stopping then does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return routine && routine->group; }
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class RoutineGroup;
    explicit RoutineHandle(Routine::promise_type& routine) : routine(routine) {}

    Ref<Routine::promise_type> routine;
};

/// Owns running routines and stops them when it is destroyed. Every component has one; other classes keep it as their
/// last member.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    /// Runs the routine up to its first wait before returning.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    friend class RoutineHandle;
    friend class Scheduler;
    void Remove(Routine::promise_type& routine);

    Routine::promise_type* first = nullptr;
};

}  // namespace Engine
