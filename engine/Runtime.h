#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Platform/DataFolder.h"

namespace Engine {

class Clock;
class World;

/// The running engine: it holds the data folder, the world and every Global, and steps them frame by frame. It needs
/// no window. There is one at a time; destroying it is quitting.
class Runtime {
public:
    struct Options {
        /// Empty for the platform's own.
        std::string dataFolder;
        /// Without one, every run differs.
        std::optional<std::uint64_t> seed;
        /// Null for the machine's.
        std::shared_ptr<Clock> clock;
        bool development = false;
        std::string version = "1.0.0";
    };

    /// Throws when the data folder cannot be held.
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame that comes `seconds` after the last. Leaving out `draw` changes nothing else.
    void Frame(float seconds, const std::function<void()>& draw = {});
    /// The app leaves the foreground, or comes back.
    void SetPaused(bool paused);

private:
    void StepPhysics();

    DataFolder dataFolder;
    std::unique_ptr<World> world;
};

}  // namespace Engine
