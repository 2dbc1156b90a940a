/*
 * Offers fish, meat and the drops of enemies as supplies, and carries out the catching. The Find
 * functions add an entry for what can be had at the moment, each with a closure that later runs
 * Fish, Herd or Hunt on the pilot. Fish and Herd end by taking from a pile, while Hunt picks up
 * what lies around after each kill. The room left on the player's gathered stack bounds how much
 * is fetched.
 */
#include "tools/drive/Autoplayer/Street/Animals.h"

#include <algorithm>

#include "game/Buildings/FishingRod.h"
#include "game/Buildings/Slaughterhouse.h"
#include "game/Component/Spawner/EnemySpawner.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/AnimalController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "game/Managers/IngredientManager.h"

namespace Drive {

using namespace Engine;

namespace {

// Counts what is already gathered, but not the meat of animals still following; Herd allows for
// those itself.
int RoomLeft(const Pilot& pilot) {
    return pilot.Chef().Capacity() - pilot.Chef().GatheredStack().Count();
}

void Fish(Pilot& pilot, const FishingRod& rod) {
    constexpr double LongestWait = 20;
    // Waiting for more than fits would waste time: with room for 3, a pile of 3 is enough. The
    // other bound ends the wait for a player with plenty of room.
    const auto isEnough = [&] { return rod.Pile().Count() >= std::min(RoomLeft(pilot), FishingRod::PileLimit + 1); };
    // If there is enough before arrival, GoTo gives false and the wait is skipped, but the pile is
    // taken from all the same.
    if (pilot.GoTo(rod.Spot().Object(), 0.25f, isEnough)) pilot.StandUntil(isEnough, LongestWait);
    TakeFromPile(pilot, rod.Pile());
}

AnimalController* NearestGrownAnimal(const Pilot& pilot) {
    return pilot.Nearest(Scenes::FindAll<AnimalController>(),
                         [](const AnimalController& animal) { return animal.CanWork(); });
}

void Herd(Pilot& pilot, const Slaughterhouse& house) {
    constexpr double LongestWait = 8;
    const AnimalStack& line = pilot.Chef().AnimalStack();
    // The search is repeated in each round, since captures and shunning change which animal is
    // nearest.
    for (AnimalController* animal; (animal = NearestGrownAnimal(pilot));) {
        // Reckons each animal in line at this one's meat. With 2 meat each and room for 6, a third
        // animal is still fetched (4 < 6), but not a fourth (6 >= 6).
        if (line.Count() * animal->DropMeat() >= RoomLeft(pilot)) break;
        const auto isTaken = [animal] { return animal->IsCapture(); };
        // Capture on the way makes GoTo give false, and a failed walk is shunned there. What is
        // left to shun here is an animal that was reached but did not join within half a second.
        if (pilot.GoTo(animal->Object(), 0.3f, isTaken) && !pilot.StandUntil(isTaken, 0.5))
            pilot.Shun(animal->Object());
    }
    // The line must be handed over at the spot before there is meat to wait for at the pile, so
    // the two are visited in this order.
    if (line.Count() > 0 && pilot.GoTo(house.Spot().Object())) {
        pilot.StandUntil([&] { return line.Count() == 0; }, 1);
        if (pilot.GoTo(house.Pile().Object()))
            pilot.StandUntil([&] { return house.Pile().Count() > 0 || !pilot.Chef().HasRoom(); }, LongestWait);
    }
    // Also runs when no animal was brought, so meat left from earlier is not forgotten.
    TakeFromPile(pilot, house.Pile());
}

EnemyController* NearestPrey(const Pilot& pilot, const EnemySpawner& ground) {
    return pilot.Nearest(ground.SpawnList(),
                         [](const EnemyController& enemy) { return enemy.IsAlive() && !enemy.IsTrapTarget(); });
}

void Hunt(Pilot& pilot, const EnemySpawner& ground) {
    constexpr float FitToFight = 0.6f;  // of its hit points
    constexpr float StrikingDistance = 1.4f;
    constexpr float ScatterRadius = 4;
    constexpr int MostRounds = 12;

    const PlayerController& chef = pilot.Chef();
    Object* storage = IngredientManager::Instance()->StorageTransform();
    // A hurt player goes to the storage before the first round. If that leaves it below 0.6, the
    // check in the loop ends the hunt, unless the nearest prey is already in battle.
    if (chef.HpPercentage() < FitToFight && storage) pilot.GoTo(*storage);

    // Death and a full stack are checked between rounds, and the 12 rounds bound the hunt where
    // prey keeps coming.
    for (int round = 0; round < MostRounds && chef.IsAlive() && chef.HasRoom(); ++round) {
        EnemyController* prey = NearestPrey(pilot, ground);
        if (!prey || (!prey->IsBattle() && chef.HpPercentage() < FitToFight)) return;
        const auto isOver = [&] { return !prey->IsAlive() || !chef.IsAlive(); };
        if (pilot.GoTo(prey->Object(), StrikingDistance, isOver)) pilot.StandUntil(isOver, 2);
        // Prey that outlives the 2 seconds, or that could not be reached, is not waited for; the
        // next round picks the nearest anew.
        if (prey->IsAlive()) continue;
        pilot.Stand(0.4);
        PickUpAround(pilot, ScatterRadius);
    }
}

}  // namespace

void FindFishing(const Pilot&, std::vector<Supply>& supplies) {
    for (const Ref<FishingRod>& rod : Scenes::FindAll<FishingRod>()) {
        // The closure holds its own copy of the Ref, so it does not depend on the loop variable
        // when it runs later.
        supplies.push_back({rod->Fish().Type(), rod->Spot().Object(), FishingRod::PileLimit + 1, 2.5f,
                            [rod](Pilot& pilot) { Fish(pilot, *rod); }});
    }
}

void FindCattle(const Pilot& pilot, std::vector<Supply>& supplies) {
    const Ref<Slaughterhouse> house =
        pilot.Nearest(Scenes::FindAll<Slaughterhouse>(), [](const Slaughterhouse& each) { return each.CanWork(); });
    if (!house) return;

    const AnimalController* animal = NearestGrownAnimal(pilot);
    // Animals already in line are worth a trip even when no grown one is left to catch; the supply
    // then lies at the house's spot.
    if (!animal && pilot.Chef().AnimalStack().Count() == 0) return;
    supplies.push_back({house->Meat().Type(), (animal ? animal->Object() : house->Spot().Object()), INT32_MAX, 1.5f,
                        [house](Pilot& p) { Herd(p, *house); }});
}

void FindHunting(const Pilot& pilot, std::vector<Supply>& supplies) {
    for (const Ref<EnemySpawner>& ground : Scenes::FindAll<EnemySpawner>()) {
        // The drop of the prey nearest to the player decides which type the whole ground is listed
        // under.
        const EnemyController* prey = ground->IsAreaOpened() ? NearestPrey(pilot, *ground) : nullptr;
        if (prey)
            supplies.push_back(
                {prey->Drop().Type(), ground->Object(), INT32_MAX, 1.5f, [ground](Pilot& p) { Hunt(p, *ground); }});
    }
}

}  // namespace Drive
