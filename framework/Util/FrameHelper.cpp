/*
 * Times each frame with a hidden component and publishes the rates through one shared State. Init
 * creates that component once; from then on OnFrame works out the rate, updates the extremes, lets
 * Average maintain the running mean and rewrites the overlay line. Listeners are called from
 * within Average, so they hear nothing while averaging is off.
 */
#include "framework/Util/FrameHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Component.h"
#include "framework/Util/ScreenLogPrinter.h"

namespace Quillbarn::Util::FrameHelper {

using namespace Engine;

namespace {

// NOLINTNEXTLINE(bugprone-reserved-identifier): the studio's name for it
class _Comp : public Component {
public:
    /// 0 for no average.
    void AverageOver(size_t frames);

private:
    void OnFrame() override;
    void Average(Values& values);

    double _prevRealtimeSinceStartup = 0;
    std::vector<float> _avgFpsList;  ///< A ring of the latest rates.
    size_t _avgIndex = 0;
    double _sumFps = 0;
};
ENGINE_COMPONENT(_Comp)

struct State {
    Values values;
    Ref<_Comp> _comp;
    Event<float> OnChangeFrameAction;
};

IPrinterHandler& Line() {
    return ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
}

double ToTenths(float rate) {
    // 59.94 becomes 599.4, then 599, then 59.9.
    return std::nearbyint(rate * 10.0) / 10;
}

void _Comp::AverageOver(size_t frames) {
    // Calling Init again with the same count keeps the ring and its sum; another count starts both
    // afresh.
    if (frames == _avgFpsList.size()) return;
    _avgFpsList.assign(frames, 0);
    _avgIndex = 0;
    _sumFps = 0;
    Current().ValidAvgFPS = false;
}

void _Comp::OnFrame() {
    const double now = Time::RealNow();
    // The exchange stores this frame's time for the next call, even when the frame is then
    // skipped.
    const double frameTime = now - std::exchange(_prevRealtimeSinceStartup, now);
    // Two equal clock readings would divide by zero below.
    if (frameTime <= 0) return;
    Values& values = Current();
    values.FPS = static_cast<float>(1 / frameTime);
    values.MinFPS = std::min(values.MinFPS, values.FPS);
    values.MaxFPS = std::max(values.MaxFPS, values.FPS);

    const bool useAvg = !_avgFpsList.empty();
    if (useAvg) Average(values);
    Line().SetLog(Text::Format(useAvg ? "MIN: {0},  MAX: {1},  AVG: {2}" : "MIN: {0},  MAX: {1},  FPS: {2}",
                               ToTenths(values.MinFPS), ToTenths(values.MaxFPS),
                               ToTenths(useAvg ? values.AvgFPS : values.FPS)));
}

void _Comp::Average(Values& values) {
    // The new rate replaces the oldest in the sum, so the cost does not grow with the ring. The
    // ring must not be empty, which OnFrame checks.
    _sumFps += double{values.FPS} - std::exchange(_avgFpsList[_avgIndex], values.FPS);
    // Empty slots count as 0 until the ring is full: a first rate of 60 in four slots averages 15.
    // ValidAvgFPS holds back announcements until then.
    values.AvgFPS = static_cast<float>(_sumFps / static_cast<double>(_avgFpsList.size()));
    _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
    if (_avgIndex == 0 && !values.ValidAvgFPS) {
        // Until now the extremes have held the slow frames of start-up.
        Clear();
        values.ValidAvgFPS = true;
        values.OldAvgFPS = values.AvgFPS;
    }
    // Compared with the last announced average, not the last frame's, so a slow drift adds up:
    // after 59.5, 60.2 is silent and 60.6 is raised. The first full average only sets the mark.
    if (!values.ValidAvgFPS || std::abs(values.AvgFPS - values.OldAvgFPS) < 1) return;
    values.OldAvgFPS = values.AvgFPS;
    Global<State>().OnChangeFrameAction.Raise(values.AvgFPS);
}

}  // namespace

void Init(bool useAvg, int avgCount) {
    Ref<_Comp>& meter = Global<State>()._comp;
    if (!meter) {
        Line().SetLog("");
        meter = Object::Create("[FrameHelper]").AddComponent<_Comp>();
        // Keeps the object, and the meter with it, alive as long as the runtime.
        meter->Object().SetKept(true);
    }
    // A negative count would turn into a huge size; it means no average instead.
    meter->AverageOver(useAvg ? std::max(avgCount, 0) : 0);
}

Values& Current() {
    return Global<State>().values;
}

// Leaves the averages alone, because Average calls it between working out the mean and comparing
// it.
void Clear() {
    Values& values = Current();
    values.FPS = values.MaxFPS = 0;
    values.MinFPS = 300;
}

Subscription AddOnChangeFrameListener(Owner owner, std::function<void(float)> listener) {
    // An empty function is not subscribed, since calling it would throw.
    return listener ? Global<State>().OnChangeFrameAction.Subscribe(owner, std::move(listener)) : Subscription::None;
}

void RemoveOnChangeFrameListener(Subscription listener) {
    Global<State>().OnChangeFrameAction.Unsubscribe(listener);
}

void RemoveallOnChangeFrameListeners() {
    Global<State>().OnChangeFrameAction.Clear();
}

}  // namespace Quillbarn::Util::FrameHelper
