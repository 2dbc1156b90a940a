#pragma once

#include <map>
#include <string>

#include "engine/Core/ObjectPool.h"
#include "engine/Scene/Templates.h"
#include "game/Common/SingletonBase.h"

/// Lends copies of templates and takes them back. Templates of one name share a pool.
class PoolManager : public SingletonBase<PoolManager> {
public:
    /// The idle copies of one template.
    class Pool {
    public:
        Pool(const Engine::Object& prefab, Engine::Object& parent);

        Engine::Object& Get();
        /// Ignores a copy that is not active, so giving one back twice does no harm.
        void Release(Engine::Object& copy);

    private:
        Engine::Ref<Engine::Object> objectContainer;
        Engine::ObjectPool<Engine::Ref<Engine::Object>> objectPool;
    };

    /// An active copy at that place, and otherwise as it was given back.
    Engine::Object& Spawn(const Engine::Object& prefab, Engine::Vec3 position);

    template <std::derived_from<Engine::Component> T>
    T& Spawn(const T& prefab, Engine::Vec3 position) {
        return static_cast<T&>(Engine::CounterpartIn(Spawn(prefab.Object(), position), prefab));
    }

    /// Throws for an object that did not come from Spawn.
    void Despawn(Engine::Object& copy);
    void Despawn(const Engine::Component& copy) { Despawn(copy.Object()); }
    /// Lets the copy jump to `target` and takes it back there.
    void DespawnAfterJump(Engine::Object& copy, Engine::Vec3 target, float height, float seconds);

private:
    Pool& CreatePool(const Engine::Object& prefab);

    Engine::Ref<Engine::Object> poolContainer;
    ENGINE_FIELDS(PoolManager, Component, poolContainer)

    std::map<std::string, Pool> poolList;
};
