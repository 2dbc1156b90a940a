/*
 * Formats the time left, choosing the units by size.
 */
#include "framework/Util/TimeUtil.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Quillbarn::Util::TimeUtil {

using namespace Engine;

std::string GetRemainTimeText_mmss(TimeSpan remaining) {
    remaining = std::max(remaining, TimeSpan());
    // Minutes are taken from the whole span, so 1 h 2 min 5 s gives 62 and not 2.
    return Text::Format("{0:00}:{1:00}", remaining.Ticks() / TimeSpan::TicksPerMinute, remaining.Seconds());
}

std::string GetRemainTimeText(TimeSpan remaining) {
    // A zero second unit is still written: exactly two days give "2d 0h".
    if (remaining.Days() > 0) return Text::Format("{0}d {1}h", remaining.Days(), remaining.Hours());
    if (remaining.Hours() > 0) return Text::Format("{0}h {1}m", remaining.Hours(), remaining.Minutes());
    return GetRemainTimeText_mmss(remaining);
}

}  // namespace Quillbarn::Util::TimeUtil
