#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

/// Lends the floor's food, trash, packages and bills. A pool is named after its template.
class PoolManagerEx : public Engine::Component {
public:
    struct Pool {
        Engine::Ref<Engine::Object> Prefab;
        int Size = 0;  ///< Copies made in advance.
        ENGINE_RECORD(Prefab, Size)
    };

    static const Engine::Ref<PoolManagerEx>& Instance() { return instance; }

    /// The copy that has waited longest, moved unless `position` is zero. An empty pool grows. Empty, with a warning,
    /// when there is no such pool.
    Engine::Ref<Engine::Object> SpawnObject(std::string_view poolName, Engine::Vec3 position = Engine::Vec3(0));
    void ReturnObject(Engine::Object& object);
    /// Lets the object jump to `target` and takes it back there.
    void ReturnAfterJump(Engine::Object& object, Engine::Vec3 target, float height, float seconds);

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { InitializePools(); }

    void InitializePools();

    static inline Engine::Ref<PoolManagerEx> instance;

    std::vector<Pool> pools;
    ENGINE_FIELDS(PoolManagerEx, Component, pools)

    struct Stock {
        Engine::Ref<Engine::Object> prefab;
        std::deque<Engine::Ref<Engine::Object>> idle;
    };
    std::map<std::string, Stock, std::less<>> stocks;
};

}  // namespace Pebblewick::Tinderfall
