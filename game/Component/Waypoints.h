#pragma once

#include "engine/Scene/Component.h"

/// A row of points: its object's children.
class Waypoints : public Engine::Component {
public:
    int GetPointCount() const { return Object().ChildCount(); }
    Engine::Object& GetPoint(int index) const { return Object().Child(index); }
};
