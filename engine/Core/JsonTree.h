#pragma once

// Costs every includer a second: keep it out of headers.
#include <nlohmann/json.hpp>

#include "engine/Core/Json.h"

namespace Engine {

/// Like ParseJson, for callers that need no reason: a faulty text gives null.
Json ParseJsonOrNull(std::string_view text);

}  // namespace Engine
