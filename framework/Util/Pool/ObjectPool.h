#pragma once

#include "framework/Util/ObjectUtil.h"
#include "framework/Util/Pool/PoolBase.h"

namespace Quillbarn::Util {

/// A pool of components on copies of one object. It hands them out as they lie in it: the caller activates them.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    using Item = Engine::Ref<T>;

    ObjectPool(Item origin, typename PoolBase<T>::Generator generator, int capacity)
        : PoolBase<T>(origin, std::move(generator), ObjectUtil::SafeDestroy) {
        static_assert(std::is_base_of_v<Engine::Component, T> && std::is_base_of_v<IPoolObject, T>);
        this->Open(capacity);
    }

    ObjectPool(Item origin, Engine::Object* initParent, int capacity) : ObjectPool(origin, initParent, {}, capacity) {}

    ObjectPool(Item origin, Engine::Object* initParent, std::function<void(T&)> initializer, int capacity)
        : ObjectPool(origin, Copier(initParent, std::move(initializer)), capacity) {}

    /// Whether returned items are deactivated.
    bool InactiveObject = true;

private:
    static auto Copier(Engine::Ref<Engine::Object> parent, std::function<void(T&)> initializer) {
        return [parent, initializer = std::move(initializer)](const Item& origin) -> Item {
            T& copy = Engine::Instantiate(*origin, parent.Get());
            if (initializer) initializer(copy);
            return copy;
        };
    }

    void OnReturn(const Item& item) override {
        if (item && InactiveObject) item->Object().SetActive(false);
    }
};

}  // namespace Quillbarn::Util
