#pragma once

#include "engine/Scene/Scenes.h"

/// Base of the scene managers, which are found rather than made.
template <class T>
class SingletonBase : public Engine::Component {
public:
    /// The scene's first active `T`. Without one it tests false, and every call searches the scene again.
    static Engine::Ref<T> Instance() {
        if (!instance) instance = Engine::Scenes::FindFirst<T>();
        return instance;
    }

    ~SingletonBase() override { instance = nullptr; }

private:
    friend T;
    SingletonBase() = default;

    static inline Engine::Ref<T> instance;
};
