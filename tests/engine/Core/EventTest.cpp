/*
 * Raises events whose listeners change the list, throw or destroy the event, and logs from a
 * second thread. Listeners leave a trace in a string or counter, which shows who was called and in
 * what order.
 */
#include <thread>

#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using EventTest = Testing::EngineTest;
using LogThreadTest = Testing::EngineTest;

TEST_F(EventTest, ListenersMayBeChangedWhileTheEventIsRaised) {
    Event<int> event;
    std::string heard;
    Subscription first{};
    Subscription second{};
    // In the first round the second listener is already removed and must stay silent, while the
    // new one has to wait for the next round. It then comes after the older number listener, hence
    // "2 new".
    first = event.Subscribe(this, [&](int) {
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe(this, [&](int) { heard += "new "; });
        heard += "first ";
    });
    second = event.Subscribe(this, [&](int) { heard += "second "; });
    event.Subscribe(this, [&](int number) { heard += std::to_string(number) + " "; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "first 1 2 new ");
}

TEST_F(EventTest, AListenerEndsWithItsOwnerAndMayThrowOrDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Tracked>();
    int calls = 0;
    event->Subscribe(*owner, [&] { calls += 100; });
    event->Subscribe(Forever, [] { throw std::runtime_error("burnt"); });
    event->Subscribe(Forever, [&] { event.reset(); });
    // Has to run although the listener before it threw and the event itself is gone.
    event->Subscribe(Forever, [&] { ++calls; });
    owner.reset();
    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeError("burnt"), 1);
}

TEST_F(LogThreadTest, LinesFromOtherThreadsReachListenersOnTheMainOneIfTheyPassTheFilter) {
    Log::SetFilter(LogLevel::Warning);
    std::jthread([] {
        Log::Info("chatter");
        Log::Warning("smoke");
    }).join();
    // The thread has ended, yet its line waits for the main thread's next step.
    EXPECT_EQ(CountLogged("smoke"), 0);
    Step();
    EXPECT_EQ(CountLogged("smoke"), 1);
    EXPECT_EQ(CountLogged("chatter"), 0);
}

}  // namespace
