#pragma once

#include <functional>

#include "engine/Core/Curve.h"

namespace Quillbarn::Util::TweenUtil {

enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

/// Names a running tween.
struct Token {
    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0;

    bool IsValid() const;
    /// Leaves the target where it is and calls no callback. False if it had ended.
    bool Stop() const;
};

/// When and how a tween runs. Times are seconds on its own clock.
struct Params {
    using Timer = double (*)();

    /// The short form, `{isYoyo, secDuration}`: game time, from now, no ease.
    Params(bool isYoyo, double secDuration);
    explicit Params(TimeType timeType);
    Params(TimeType timeType, double secBegin) : timeType(timeType), secBegin(secBegin) {}
    /// From now on the token's clock.
    explicit Params(const Token& token, float secOffset = 0);

    /// Throws for a clock that does not exist.
    Timer GetTimer() const;
    Params SetBeginNow();
    /// Eases by the curve, and lasts a second for each of its keys.
    Params SetCurve(Engine::Curve curve);

    bool isYoyo = false;  ///< There and back within one duration.
    TimeType timeType = TimeType::Scale;
    double secBegin = 0;
    double secDuration = 0;
    std::function<float(float)> timeModular;  ///< The ease; linear when empty.
};

}  // namespace Quillbarn::Util::TweenUtil
