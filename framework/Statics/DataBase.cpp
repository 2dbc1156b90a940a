/*
 * Keeps one flag for the whole program, false until SetInitialized raises it; nothing here lowers
 * it again.
 */
#include "framework/Statics/DataBase.h"

namespace Quillbarn::Statics::DataBase {

namespace {

struct State {
    bool _initialized = false;
};

}  // namespace

bool Initialized() {
    return Engine::Global<State>()._initialized;
}

void SetInitialized() {
    Engine::Global<State>()._initialized = true;
}

}  // namespace Quillbarn::Statics::DataBase
