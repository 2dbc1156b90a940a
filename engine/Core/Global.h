#pragma once

namespace Engine {

void AddGlobal(void (*destroy)());
/// Destroys every global, the newest first. The runtime calls this after the last scene object is gone.
void DestroyGlobals();

/// The one `T` of the running game: made on first use, destroyed with the runtime. Main thread only; a worker is
/// handed the reference and joined by a destructor.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AddGlobal([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace Engine
