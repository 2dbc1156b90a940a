/*
 * Hands each suspended routine to the global Scheduler, filed under a moment of the frame or put
 * to sleep for a time.
 */
#include "engine/Core/Waits.h"

#include "engine/Core/Global.h"
#include "engine/Core/Scheduler.h"

namespace Engine {

void NextFrame::await_suspend(Routine::Frame frame) const {
    Global<Scheduler>().Wait(frame, Scheduler::Moment::Frame);
}

void NextPhysicsStep::await_suspend(Routine::Frame frame) const {
    Global<Scheduler>().Wait(frame, Scheduler::Moment::PhysicsStep);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    Global<Scheduler>().Wait(frame, Scheduler::Moment::EndOfFrame);
}

void Sleep::await_suspend(Routine::Frame frame) const {
    Global<Scheduler>().Sleep(frame, base, seconds);
}

// Passes itself along as well, so it must outlive the wait; a temporary in the `co_await`
// expression does, being kept in the suspended routine's frame.
void Condition::await_suspend(Routine::Frame frame) {
    Global<Scheduler>().Wait(frame, Scheduler::Moment::Frame, this);
}

}  // namespace Engine
