#pragma once

namespace Quillbarn::Core::InappReview {

/// Reports to analytics that a review was asked for. No store prompt is shown.
void Show();

}  // namespace Quillbarn::Core::InappReview
