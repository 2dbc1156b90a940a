/*
 * Sends one prompt_ratings event per call, without parameters or a check for repeats.
 */
#include "framework/Core/InappReview.h"

#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

namespace Quillbarn::Core::InappReview {

void Show() {
    AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings");
}

}  // namespace Quillbarn::Core::InappReview
