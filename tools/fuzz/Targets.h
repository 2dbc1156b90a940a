#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Fuzz {

/// Feeds any bytes to one of the game's readers. Refusing them is fine. A finding is a crash, a hang, a sanitizer's
/// report or an exception that leaves `Run`.
struct Target {
    /// Also the folder of its inputs under `corpus`.
    std::string_view name;
    void (*read)(Engine::Runtime& runtime, std::string_view input);

    /// Reads on a runtime of its own. The data folder is empty, and is the target's to fill.
    void Run(std::string_view input, const std::string& dataFolder) const;
};

std::span<const Target> Targets();

}  // namespace Fuzz
