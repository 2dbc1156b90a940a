#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// Lends items and takes them back; the one returned last is lent first. `Item` is a handle, such as a Ref.
template <class Item>
class ObjectPool {
public:
    struct Callbacks {
        std::function<Item()> create;
        std::function<void(Item&)> get;
        std::function<void(Item&)> release;
        std::function<void(Item&)> destroy;
    };

    /// With `collectionCheck`, releasing an item that is already idle throws. Items beyond `maxIdle` are destroyed.
    explicit ObjectPool(Callbacks callbacks, bool collectionCheck = true, size_t capacity = 10, size_t maxIdle = 10000)
        : callbacks(std::move(callbacks)), collectionCheck(collectionCheck), maxIdle(maxIdle) {
        idle.reserve(capacity);
    }

    Item Get() {
        Item item = idle.empty() ? callbacks.create() : TakeIdle();
        if (callbacks.get) callbacks.get(item);
        return item;
    }

    void Release(Item item) {
        if (collectionCheck && IsIdle(item)) throw std::logic_error("released an item that is already in its pool");
        if (callbacks.release) callbacks.release(item);
        if (idle.size() < maxIdle) {
            idle.push_back(std::move(item));
        } else if (callbacks.destroy) {
            callbacks.destroy(item);
        }
    }

private:
    Item TakeIdle() {
        Item item = std::move(idle.back());
        idle.pop_back();
        return item;
    }

    bool IsIdle(const Item& item) const {
        for (const Item& other : idle) {
            if (other == item) return true;
        }
        return false;
    }

    Callbacks callbacks;
    bool collectionCheck;
    size_t maxIdle;
    std::vector<Item> idle;
};

}  // namespace Engine
