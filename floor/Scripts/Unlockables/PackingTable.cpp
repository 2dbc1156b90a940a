/*
 * Turns food from a stack into packages on a pile, with a worker present. HandlePacking starts a
 * Pack routine for each item, which tosses it to the next slot of the box. The item that fills the
 * last slot goes on into FinishPacking, which sends a package to the pile. Work goes on across
 * frames, with packingProgress shared by the routines.
 */
#include "floor/Scripts/Unlockables/PackingTable.h"

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/Toss.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Interactables/WorkingSpot.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(PackingTable)

void PackingTable::UpdateStats() {
    packingInterval = WorkInterval();
    // One number limits both the food waiting and the finished packages.
    foodStack->MaxStack = packingCapacity = StackCapacity();
}

bool PackingTable::HasWork() const {
    return foodStack->Count() > 0 && packagePile->Count() < packingCapacity;
}

void PackingTable::HandlePacking() {
    packingTimer += Time::Delta();
    // A full pile returns before the reset, so the timer stays due and packing can resume as soon
    // as there is room.
    if (packingTimer < packingInterval || packagePile->Count() >= packingCapacity) return;
    packingTimer = 0;
    if (HasWorker() && HasWork()) StartRoutine(Pack(foodStack->RemoveFromStack()));
}

Routine PackingTable::Pack(Ref<Engine::Object> food) {
    const Tween flight = Toss(*food, packageBox->Child(packingProgress).Position(), ShortToss);
    co_await While([flight] { return flight.IsPlaying(); });
    // The tossed item goes back to the pool once it lands; the slot's own object is shown in its
    // place.
    PoolManagerEx::Instance()->ReturnObject(*food);
    packageBox->Child(packingProgress).SetActive(true);
    // The fourth item raises the count to 4, which resets it to 0 and finishes the box.
    if (++packingProgress < MaxFoodInPackage) co_return;
    packingProgress = 0;
    co_await FinishPacking();
}

Routine PackingTable::FinishPacking() {
    co_await Seconds(0.1);
    packageBox->SetActive(false);
    // The slots are emptied while the box is hidden, so it comes back empty.
    for (Engine::Object* slot : packageBox->Children()) slot->SetActive(false);
    const auto package = PoolManagerEx::Instance()->SpawnObject("Package");
    package->SetPosition(packageBox->Position());
    const Tween flight = Toss(*package, packagePile->PeakPoint(), LongToss);
    co_await While([flight] { return flight.IsPlaying(); });
    packagePile->AddObject(*package);
    packageBox->SetActive(true);
}

}  // namespace Pebblewick::Tinderfall
