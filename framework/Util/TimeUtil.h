#pragma once

#include <string>

#include "engine/Core/TimeSpan.h"

/// Texts for the time that is left. Fractions are cut off; no time left is "00:00".
namespace Quillbarn::Util::TimeUtil {

/// "05:09", "62:05".
std::string GetRemainTimeText_mmss(Engine::TimeSpan remaining);

/// The two largest units: "2d 5h", "3h 7m", "05:09".
std::string GetRemainTimeText(Engine::TimeSpan remaining);

}  // namespace Quillbarn::Util::TimeUtil
