/*
 * Keeps a pen stocked. Each frame first drops captured animals from the list and turns strays back
 * to the centre, then adds at most one new animal if there is room and the interval has passed.
 */
#include "game/Component/Spawner/AnimalSpawner.h"

#include "game/Controllers/AnimalController.h"
#include "game/Managers/PoolManager.h"
#include "game/Utils/Chance.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(AnimalSpawner)

void AnimalSpawner::OnFrame() {
    if (!objectPrefab) return;
    Tidy();
    // While the pen is full the timer is left alone, so the wait goes on only after an animal has
    // left.
    if (std::ssize(animalList) >= maxSpawnCount || !CountDown(spawnTimer, spawnInterval)) return;

    const Vec3 place = RandomPointAround(Object().Position(), activityRadius);
    AnimalController& animal = PoolManager::Instance()->Spawn(*objectPrefab, place);
    animal.Spawn(*this);
    animalList.push_back(animal);
}

void AnimalSpawner::Tidy() {
    std::erase_if(animalList, [](const Ref<AnimalController>& animal) { return animal->IsCapture(); });
    const Vec3 center = Object().Position();
    for (const Ref<AnimalController>& animal : animalList) {
        if (glm::distance(animal->Position(), center) >= activityRadius) animal->SetDestination(center);
    }
}
