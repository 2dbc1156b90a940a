#pragma once

#include "framework/Util/Animation/TweenJobs.h"
#include "framework/Util/Animation/TweenParams.h"
#include "framework/Util/Animation/UpdateService.h"

/// The studio's tweens. Unlike the engine's, they take their first step inside the call, run on any of five clocks,
/// and report the end also when their target is gone.
///
///     TweenPosition(cart, end, {false, 2.0}, onDone);
///     LoopScale(sign, small, large, Params(TimeType::Real).SetCurve(pulse));
namespace Quillbarn::Util::TweenUtil {

using DoneCallback = UpdateService::DoneCallback;

Token StartJob(bool isLoop, JobPointer job, const Params& args, DoneCallback done);

/// Runs once. The values are those that `Jobs::Make` takes.
template <class Jobs>
struct Once {
    Token operator()(auto&& to, auto&& end, const Params& args, DoneCallback done = {}) const {
        return StartJob(false, Jobs::Make(to, end), args, std::move(done));
    }
    Token operator()(auto&& to, auto&& start, auto&& end, const Params& args, DoneCallback done = {}) const {
        return StartJob(false, Jobs::Make(to, start, end), args, std::move(done));
    }
};

/// Runs until it is stopped or its target is gone.
template <class Jobs>
struct Looped {
    Token operator()(auto&& to, auto&& end, const Params& args) const {
        return StartJob(true, Jobs::Make(to, end), args, {});
    }
    Token operator()(auto&& to, auto&& start, auto&& end, const Params& args) const {
        return StartJob(true, Jobs::Make(to, start, end), args, {});
    }
};

template <bool IsLoop>
struct Manual {
    Token operator()(JobPointer job, const Params& args, DoneCallback done = {}) const {
        return StartJob(IsLoop, std::move(job), args, std::move(done));
    }
    template <class T>
    Token operator()(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate,
                     DoneCallback done) const {
        return (*this)(std::make_shared<ManualJob<T>>(std::move(to), std::move(interpolate)), args, std::move(done));
    }
};

inline constexpr Once<WorldPositionJob> TweenPosition;
inline constexpr Once<LocalPositionJob> TweenLocalPosition;
inline constexpr Once<WorldLookJob> TweenLookAt;
inline constexpr Once<LocalLookJob> TweenLocalLookAt;
inline constexpr Once<WorldRotationJob> TweenRotation;
inline constexpr Once<LocalRotationJob> TweenLocalRotation;
inline constexpr Once<ScaleJob> TweenScale;
inline constexpr Once<ColorJob> TweenColor;
inline constexpr Manual<false> TweenManual;

inline constexpr Looped<WorldPositionJob> LoopPosition;
inline constexpr Looped<LocalPositionJob> LoopLocalPosition;
inline constexpr Looped<WorldLookJob> LoopLookAt;
inline constexpr Looped<LocalLookJob> LoopLocalLookAt;
inline constexpr Looped<WorldRotationJob> LoopRotation;
inline constexpr Looped<LocalRotationJob> LoopLocalRotation;
inline constexpr Looped<ScaleJob> LoopScale;
inline constexpr Looped<ColorJob> LoopColor;
inline constexpr Manual<true> LoopManual;

}  // namespace Quillbarn::Util::TweenUtil
