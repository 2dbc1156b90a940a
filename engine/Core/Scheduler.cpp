/*
 * Parks suspended routines and resumes them when their time comes. Waits for a moment go into that
 * moment's list; timed sleeps go into a heap for their time base, and the frame run puts the
 * expired ones behind the frame waiters. Run works on a copy in one shared buffer, so waits added
 * by resumed routines are left for a later run, and a routine must not call Run itself.
 */
#include "engine/Core/Scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

/// Frame times are floats, so fifty frames of 0.02 s add up to just under a second.
constexpr double Tolerance = 1e-6;

double Now(TimeBase base) {
    if (base == TimeBase::Game) return Time::Now();
    return base == TimeBase::Unscaled ? Time::UnscaledNow() : Time::RealNow();
}

}  // namespace

void Scheduler::Wait(Routine::Frame frame, Moment moment, Condition* condition) {
    // A routine that starts to wait in frame 7 gets 8 here, so a frame run still to come in frame
    // 7 puts it back.
    const std::int64_t firstFrame = moment == Moment::Frame ? Time::FrameCount() + 1 : 0;
    waiters[static_cast<size_t>(moment)].push_back({Suspend(frame), condition, firstFrame});
}

void Scheduler::Sleep(Routine::Frame frame, TimeBase base, double seconds) {
    // Written as a negation so that NaN also becomes a wait for the next frame.
    if (!(seconds > 2 * Tolerance)) return Wait(frame, Moment::Frame);
    std::vector<Sleeper>& heap = sleepers[static_cast<size_t>(base)];
    heap.push_back({Now(base) + seconds - Tolerance, sleepCount++, Suspend(frame)});
    std::ranges::push_heap(heap, WakesLater);
}

void Scheduler::Run(Moment moment) {
    std::vector<Waiter>& list = waiters[static_cast<size_t>(moment)];
    due.assign(list.begin(), list.end());
    list.clear();
    if (moment == Moment::Frame) {
        for (const TimeBase base : {TimeBase::Game, TimeBase::Unscaled, TimeBase::Real}) WakeSleepers(base);
    }
    for (const Waiter& waiter : due) {
        if (!waiter.routine) continue;
        if (waiter.firstFrame > Time::FrameCount() || !Resume(*waiter.routine, waiter.condition))
            list.push_back(waiter);
    }
}

bool Scheduler::Resume(Routine::promise_type& routine, Condition* condition) {
    const auto frame = Routine::Frame::from_promise(routine);
    bool ran = false;
    bool failed = true;
    routine.executing = true;
    Guarded("a routine", [&] {
        // The group is checked after the condition, because evaluating the condition may stop the
        // routine.
        ran = (!condition || condition->Holds()) && routine.group;
        if (ran) routine.waiting.resume();
        if (routine.failure) std::rethrow_exception(routine.failure);
        failed = false;
    });
    routine.executing = false;

    // The routine was stopped while it executed, so its frame is destroyed only now that it no
    // longer runs.
    if (!routine.group) {
        frame.destroy();
    } else if (failed || frame.done()) {
        routine.group->Remove(routine);
    }
    return ran;
}

Routine::promise_type& Scheduler::Suspend(Routine::Frame frame) {
    Routine::promise_type& outermost = *frame.promise().outermost;
    outermost.waiting = frame;
    return outermost;
}

// The standard heap keeps its greatest element in front, so the reversed comparison puts the
// earliest sleeper there; equal times wake in the order of their Sleep calls.
bool Scheduler::WakesLater(const Sleeper& a, const Sleeper& b) {
    return std::tie(a.wakeTime, a.order) > std::tie(b.wakeTime, b.order);
}

void Scheduler::WakeSleepers(TimeBase base) {
    std::vector<Sleeper>& heap = sleepers[static_cast<size_t>(base)];
    while (!heap.empty() && heap.front().wakeTime <= Now(base)) {
        due.push_back({heap.front().routine, nullptr, 0});
        std::ranges::pop_heap(heap, WakesLater);
        heap.pop_back();
    }
}

}  // namespace Engine
