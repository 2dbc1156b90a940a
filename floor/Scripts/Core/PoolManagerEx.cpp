/*
 * Lends out copies of templates and takes them back for reuse. InitializePools fills one queue per
 * template; SpawnObject takes from the front and ReturnObject appends to the back. The queue is
 * found by the object's name, so a copy renamed while on loan would not find its way back.
 */
#include "floor/Scripts/Core/PoolManagerEx.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Templates.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(PoolManagerEx)

void PoolManagerEx::InitializePools() {
    for (const Pool& pool : pools) {
        // The entry has to exist before the copies are made, since ReturnObject looks it up to
        // queue them.
        stocks.try_emplace(pool.Prefab->Name(), Stock{pool.Prefab, {}});
        for (int i = 0; i < pool.Size; ++i) ReturnObject(Instantiate(*pool.Prefab, &Object()));
    }
}

Ref<Object> PoolManagerEx::SpawnObject(std::string_view poolName, Vec3 position) {
    const auto stock = stocks.find(poolName);
    if (stock == stocks.end()) {
        Log::Warning(Text::Format("Pool with name {0} doesn't exist!", poolName));
        return nullptr;
    }
    auto& [prefab, idle] = stock->second;
    if (idle.empty()) {
        Log::Warning(
            Text::Format("Instantiating {0} because pool is empty! Consider increasing initial pool size.", poolName));
        return Instantiate(*prefab, &Object());
    }
    const Ref<Engine::Object> object = idle.front();
    idle.pop_front();
    // Anything closer to the origin than 0.00001 counts as no position, and the copy stays where
    // it was.
    if (LengthSquared(position) >= 1e-10f) object->SetPosition(position);
    object->SetActive(true);
    return object;
}

void PoolManagerEx::ReturnObject(Engine::Object& object) {
    object.SetActive(false);
    if (const auto stock = stocks.find(object.Name()); stock != stocks.end()) {
        stock->second.idle.emplace_back(object);
    } else {
        Log::Warning("No pool found for object: " + object.Name());
    }
}

void PoolManagerEx::ReturnAfterJump(Engine::Object& object, Vec3 target, float height, float seconds) {
    // The callback holds a plain reference, so the object must outlive the jump.
    Tweens::Jump(object, target, height, 1, seconds).OnComplete([&object] { Instance()->ReturnObject(object); });
}

}  // namespace Pebblewick::Tinderfall
