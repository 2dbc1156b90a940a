#include "engine/Core/Global.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void AddGlobal(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void DestroyGlobals() {
    // A destructor may bring a global back, so the list is read anew each time.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace Engine
