#pragma once

#include <vector>

#include "game/Component/Stack/StackItem.h"

/// A column of items that sways behind its carrier: each eases towards the one below, the higher the more loosely.
/// The items are not its children.
class StackColumn : public Engine::Component {
public:
    int Count() const { return static_cast<int>(stack.size()); }

protected:
    void Push(StackItem& item);
    /// Null when empty.
    StackItem* Pop();

    std::vector<Engine::Ref<StackItem>> stack;  // bottom first

private:
    void OnLateFrame() override;

    bool movingStackAdjustment = true;
    ENGINE_FIELDS(StackColumn, Component, movingStackAdjustment)
};

/// A column of one kind of item.
template <class Item>
class BaseStack : public StackColumn {
public:
    /// The item jumps to the top.
    virtual void AddToStack(Item& item) { Push(item); }
    /// Throws when empty.
    const Item& Top() const { return static_cast<const Item&>(*stack.at(stack.size() - 1)); }
    /// The top item, or null.
    virtual Item* RemoveFromStack() { return static_cast<Item*>(Pop()); }
};
