/*
 * Builds the waits on one polling routine that combines a deadline with a predicate.
 */
#include "framework/Util/Waits/CoroutineUtil.h"

#include "engine/Core/Waits.h"

namespace Quillbarn::Util::CoroutineUtil {

using namespace Engine;

Routine PredicateJob(double (*clock)(), double sec, Predicate predicate, bool isOr, bool isUntil) {
    const double end = clock() + sec;
    co_await Until([&] {
        const bool timeIsUp = !(clock() < end);
        // While the clock alone decides, its answer is returned: time up ends an "or" wait, time
        // remaining prolongs an "and" wait. Otherwise the predicate decides.
        return !predicate || timeIsUp == isOr ? timeIsUp : predicate() == isUntil;
    });
}

Routine WaitUntil(Predicate predicate) {
    // With zero seconds the time is up at the first test, so the predicate alone decides.
    return WaitForSecondsAndUntil(0, std::move(predicate));
}

Routine WaitWhile(Predicate predicate) {
    return WaitForSecondsAndWhile(0, std::move(predicate));
}

}  // namespace Quillbarn::Util::CoroutineUtil
