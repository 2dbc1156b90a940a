#pragma once

#include "engine/Scene/Component.h"

/// Something that can be carried in a column.
class StackItem : public Engine::Component {
public:
    /// The height that it adds to a column.
    float HeightOffset() const { return heightOffset; }

private:
    float heightOffset = 0.3f;
    ENGINE_FIELDS(StackItem, Component, heightOffset)
};
