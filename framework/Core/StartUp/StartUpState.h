#pragma once

#include <atomic>
#include <memory>

namespace Quillbarn::Core::StartUp {

/// A flag that an answer may set from any thread, also after whoever waited for it has given up.
using SharedFlag = std::shared_ptr<std::atomic<bool>>;

inline SharedFlag NewFlag() {
    return std::make_shared<std::atomic<bool>>(false);
}

struct State {
    bool _initFB = false;
    SharedFlag dependenciesAvailable = NewFlag();
};

}  // namespace Quillbarn::Core::StartUp
