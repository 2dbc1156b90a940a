/*
 * Supplies the clocks of tweens, the constructors that set a begin time, and the calls by which a
 * token asks the update service about its job. A begin time means something only on the clock it
 * was read from.
 */
#include "framework/Util/Animation/TweenParams.h"

#include <array>
#include <cmath>

#include "engine/Core/Time.h"
#include "framework/Util/Animation/UpdateService.h"

namespace Quillbarn::Util::TweenUtil {

using namespace Engine;

namespace {

// Rounds down to a whole physics step: with steps of 0.02, a time of 1.05 becomes 1.04.
double UnscaledPhysicsNow() {
    return std::floor(Time::UnscaledNow() / Time::PhysicsDelta) * Time::PhysicsDelta;
}

// Indexed by TimeType, so the order must match the enum.
constexpr std::array<Params::Timer, 5> TIME{Time::Now, Time::UnscaledNow, Time::PhysicsNow, UnscaledPhysicsNow,
                                            Time::RealNow};

}  // namespace

bool Token::IsValid() const {
    return UpdateService::ContainsJob(Value);
}

bool Token::Stop() const {
    return UpdateService::RemoveJob(Value);
}

Params::Params(bool isYoyo, double secDuration) : isYoyo(isYoyo), secBegin(Time::Now()), secDuration(secDuration) {}

// GetTimer reads timeType, so that field must stay declared before secBegin.
Params::Params(TimeType timeType) : timeType(timeType), secBegin(GetTimer()()) {}

Params::Params(const Token& token, float secOffset) : timeType(token.TypeTime), secBegin(GetTimer()() + secOffset) {}

Params::Timer Params::GetTimer() const {
    return TIME.at(static_cast<size_t>(timeType));
}

// Changes this object as well as returning a copy.
Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

Params Params::SetCurve(Curve curve) {
    // Counted before the curve is moved away below. Three keys give three seconds, while the ease
    // is still asked for ratios of the whole duration.
    secDuration = static_cast<double>(curve.Keys().size());
    timeModular = [curve = std::move(curve)](float ratio) { return curve.Evaluate(ratio); };
    return *this;
}

}  // namespace Quillbarn::Util::TweenUtil
