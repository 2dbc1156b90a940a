#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/Core/OrderedMap.h"

namespace Quillbarn::Core::AnalyticsV2 {

/// A parameter's value, or none. The width of a number matters: the studio's records quote a 64-bit integer.
using EventValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;
using EventParameters = Engine::OrderedMap<std::string, EventValue>;

}  // namespace Quillbarn::Core::AnalyticsV2
