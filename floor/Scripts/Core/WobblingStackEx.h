#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "floor/Scripts/Core/StackType.h"

namespace Pebblewick::Tinderfall {

/// What a worker carries: items jump onto it, and each then trails the one below. They are not its children.
class WobblingStackEx : public Engine::Component {
public:
    Tinderfall::StackType StackType() const { return stackType; }
    void SetStackType(Tinderfall::StackType value) { stackType = value; }
    /// The items that have landed.
    int Count() const { return static_cast<int>(stack.size()); }
    /// Those and the ones still in the air.
    int Height() const { return height; }

    void AddToStack(Engine::Object& child, Tinderfall::StackType type);
    /// The top item, upright; empty when none has landed.
    Engine::Ref<Engine::Object> RemoveFromStack();

private:
    void OnLateFrame() override;

    float StackOffset() const;

    Engine::Vec2 rateRange{0.8f, 0.4f};  // the share of its way that an item makes up in a frame, at the bottom and top
    float bendFactor = 0.1f;             // degrees for each item
    Engine::Ref<Engine::Object> tray;
    ENGINE_FIELDS(WobblingStackEx, Component, rateRange, bendFactor, tray)

    Tinderfall::StackType stackType = Tinderfall::StackType::None;
    std::vector<Engine::Ref<Engine::Object>> stack;  // bottom first
    int height = 0;
};

}  // namespace Pebblewick::Tinderfall
