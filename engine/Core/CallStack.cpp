/*
 * Lists the calls that led here, at most 32, one to a line, each as its module's file name and an
 * offset.
 */
#include "engine/Core/CallStack.h"

#include <array>
#include <cstdint>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>

#include "engine/Core/Text.h"

namespace Engine {

std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string lines;
    for (void* frame : std::span(frames).first(count)) {
        Dl_info place{};
        if (!dladdr(frame, &place) || !place.dli_fname) continue;
        // Counted from where the module was loaded, so the offset stays the same when the load
        // address changes between runs.
        const auto offset = reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(place.dli_fbase);
        lines += Text::Format("{0}(+0x{1:X})\n", Text::Split(place.dli_fname, '/').back(), offset);
    }
    return lines;
}

}  // namespace Engine
