/*
 * Reuses copies of templates instead of creating and destroying them each time. Pools are found by
 * object name: Spawn looks up the template's name and Despawn the copy's, so a copy must keep its
 * template's name while it is lent out. A pool is made on the first Spawn of a name, with a
 * container object of its own that holds its copies.
 */
#include "game/Managers/PoolManager.h"

#include <stdexcept>

#include "engine/Animation/Tween.h"

using namespace Engine;

ENGINE_COMPONENT(PoolManager)

PoolManager::Pool::Pool(const Engine::Object& prefab, Engine::Object& parent)
    : objectContainer(Engine::Object::Create(prefab.Name() + " Container", &parent)),
      objectPool({
          .create = [original = Ref<const Engine::Object>(prefab),
                     container = objectContainer] { return Ref<Engine::Object>(Instantiate(*original, &*container)); },
          .get = [](Ref<Engine::Object>& copy) { copy->SetActive(true); },
          .release = [](Ref<Engine::Object>& copy) { copy->SetActive(false); },
          .destroy = [](Ref<Engine::Object>& copy) { copy->Destroy(); },
      }) {}

Engine::Object& PoolManager::Pool::Get() {
    return *objectPool.Get();
}

void PoolManager::Pool::Release(Engine::Object& copy) {
    if (!copy.IsActiveInScene()) return;
    objectPool.Release(copy);
    // A borrower may have moved the copy under another parent, so it is brought back to the
    // container.
    if (objectContainer != copy.Parent()) copy.SetParent(objectContainer.Get());
}

Engine::Object& PoolManager::Spawn(const Engine::Object& prefab, Vec3 position) {
    const auto pool = poolList.find(prefab.Name());
    Engine::Object& copy = (pool == poolList.end() ? CreatePool(prefab) : pool->second).Get();
    // The copy is already active at this point, and only its position is set; other changes from
    // its last use remain.
    copy.SetPosition(position);
    return copy;
}

void PoolManager::Despawn(Engine::Object& copy) {
    const auto pool = poolList.find(copy.Name());
    if (pool == poolList.end()) throw std::out_of_range(copy.Path() + " did not come from a pool");
    pool->second.Release(copy);
}

void PoolManager::DespawnAfterJump(Engine::Object& copy, Vec3 target, float height, float seconds) {
    // Ends movements that are still running, which would otherwise compete with the jump.
    Tweens::Kill(copy);
    // The callback keeps a plain reference, so the copy must exist until the jump ends.
    Tweens::Jump(copy, target, height, 1, seconds).OnComplete([&copy] { Instance()->Despawn(copy); });
}

PoolManager::Pool& PoolManager::CreatePool(const Engine::Object& prefab) {
    if (!poolContainer) poolContainer = Engine::Object::Create("@Pool Container");
    // Builds the pool in place. References into a std::map stay valid when more pools are added,
    // so the result may be used directly.
    return poolList.try_emplace(prefab.Name(), prefab, *poolContainer).first->second;
}
