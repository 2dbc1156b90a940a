#pragma once

#include "engine/Scene/Component.h"

/// Keeps its object, which is a root, across scene loads.
class DontDestroyObject : public Engine::Component {
private:
    void OnCreate() override;
};
