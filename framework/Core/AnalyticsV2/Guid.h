#pragma once

#include <string>

namespace Quillbarn::Analytics {

/// Random hexadecimal digits in groups of 8, 4, 4, 4 and 12. The game's seed has no say in them.
std::string NewGuid();

}  // namespace Quillbarn::Analytics
