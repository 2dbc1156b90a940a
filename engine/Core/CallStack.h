#pragma once

#include <string>

namespace Engine {

/// The calls that led here, innermost first, one to a line as "program(+offset)". A debugger or addr2line names them.
std::string CallStack();

}  // namespace Engine
