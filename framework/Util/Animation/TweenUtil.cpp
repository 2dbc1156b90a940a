/*
 * Turns a job and its parameters into a stepped tween and hands it to the update service. Each
 * step reads the clock, checks the target, then either writes the final state and ends or writes
 * an eased ratio.
 */
#include "framework/Util/Animation/TweenUtil.h"

#include <cmath>

namespace Quillbarn::Util::TweenUtil {

using namespace Engine;

namespace {

// Folds the ratio: 0.25 gives 0.5, 0.5 gives 1, and 1 is back at 0.
float Yoyo(float t) {
    return 1 - std::abs(2 * t - 1);
}

/// A loop without a length rests at its start.
float Repeat(double t, double length) {
    // Five seconds into a loop of two gives 0.5.
    const double ratio = std::fmod(t, length) / length;
    return std::isnan(ratio) ? 0 : static_cast<float>(ratio);
}

class TweenJob final : public IJob {
public:
    TweenJob(bool isLoop, JobPointer job, const Params& args)
        : isLoop(isLoop), job(std::move(job)), args(args), getTime(args.GetTimer()) {}

    bool Step() override {
        // The first step takes the begin time itself as the present, so the tween opens at ratio 0
        // even if the clock has moved on.
        const double time = std::exchange(stepped, true) ? getTime() : args.secBegin;
        const double secDone = args.secBegin + args.secDuration;
        if (job->IsInvalid()) return false;
        if (!isLoop && !(time < secDone)) {
            // The end state is written directly, without the ease, so a curve that does not finish
            // at 1 still lands on the exact value.
            args.isYoyo ? job->SetStart() : job->SetEnd();
            return false;
        }
        Show(RatioAfter(time - args.secBegin));
        return true;
    }

private:
    float RatioAfter(double seconds) const {
        return isLoop ? Repeat(seconds, args.secDuration) : static_cast<float>(seconds / args.secDuration);
    }

    void Show(float ratio) const {
        // Folded before the ease, so the way back retraces the way there.
        if (args.isYoyo) ratio = Yoyo(ratio);
        job->Set(args.timeModular ? args.timeModular(ratio) : ratio);
    }

    bool isLoop;
    JobPointer job;
    Params args;
    Params::Timer getTime;
    bool stepped = false;
};

}  // namespace

Token StartJob(bool isLoop, JobPointer job, const Params& args, DoneCallback done) {
    if (!job) throw std::invalid_argument(Except_JobNull);
    // The first step runs in this call, so with a duration of zero the callback comes before the
    // caller has its token.
    const int key = UpdateService::AddJob(std::make_shared<TweenJob>(isLoop, std::move(job), args), std::move(done));
    return {key, args.timeType, args.secBegin};
}

}  // namespace Quillbarn::Util::TweenUtil
