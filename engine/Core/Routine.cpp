/*
 * Starts, nests and stops coroutines. A Routine owns its frame until Start hands it to a group,
 * which links the promises into a list; an awaited Routine stays with its awaiter.
 */
#include "engine/Core/Routine.h"

#include "engine/Core/Scheduler.h"

namespace Engine {

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::await_ready() const noexcept {
    return !frame || frame.done();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    frame.promise().caller = caller;
    frame.promise().outermost = caller.promise().outermost;
    // Returning the frame runs the inner routine at once, in place of its caller.
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void RoutineHandle::Stop() const {
    if (IsRunning()) routine->group->Remove(*routine);
}

RoutineHandle RoutineGroup::Start(Routine routine) {
    if (routine.await_ready()) return {};
    Routine::promise_type& started = routine.frame.promise();
    // Emptied so that the parameter's destructor does not destroy the frame.
    started.waiting = std::exchange(routine.frame, {});
    started.group = this;
    started.next = std::exchange(first, &started);
    if (started.next) started.next->previous = &started;

    // Made before Resume, since the routine may be gone afterwards.
    const RoutineHandle handle(started);
    Scheduler::Resume(started);
    return handle;
}

void RoutineGroup::StopAll() {
    while (first) Remove(*first);
}

// Unlinks before destroying, because destroying runs the destructors of the routine's locals, and
// those may use the group.
void RoutineGroup::Remove(Routine::promise_type& routine) {
    (routine.previous ? routine.previous->next : first) = routine.next;
    if (routine.next) routine.next->previous = routine.previous;
    routine.group = nullptr;
    // One that is executing is destroyed by the scheduler when it next waits.
    if (!routine.executing) Routine::Frame::from_promise(routine).destroy();
}

}  // namespace Engine
