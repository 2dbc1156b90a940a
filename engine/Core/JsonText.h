#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A text as a JSON string, in its quotes, for code that writes JSON without making a tree.
std::string QuoteJson(std::string_view text);

}  // namespace Engine
