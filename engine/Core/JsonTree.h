#pragma once

// Costs every includer a second: keep it out of headers.
#include <nlohmann/json.hpp>

#include "engine/Core/Json.h"
