/*
 * Weighs cooking at each cart against fetching from each supply, both in money per second, and
 * does the best. Prices and the stock of ingredients feed both estimates, so a low stock favours
 * fetching and a good one favours cooking. What is gathered goes to the storage, which is also
 * where a load is taken before cooking starts. Spots, supplies and a storage that do not respond
 * are shunned and drop out of later choices.
 */
#include "tools/drive/Autoplayer/Street/Work.h"

#include <algorithm>

#include "game/Buildings/FoodCart.h"
#include "game/Buildings/FoodMachine.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/CustomerController.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "game/Managers/IngredientManager.h"
#include "tools/drive/Autoplayer/Street/Supplies.h"

namespace Drive {

using namespace Engine;

namespace {

using Carts = std::vector<Ref<FoodCart>>;

// Eight portions at 3 seconds each make 24 seconds, just within the 25 that Cook stays at most.
constexpr int PortionsPerShift = 8;
constexpr float SecondsPerPortion = 3;
/// An ingredient is worth fetching until the stock covers this many portions.
constexpr float AmplePortions = 14;

// Saturates, so that a count too large for an int does not wrap round to a small or negative one.
int Stock(IngredientType kind) {
    return SaturateToInt(IngredientManager::Instance()->GetIngredientCount(kind));
}

/// With the one that is under way, and at most a shift's.
int PortionsInStock(const FoodCart& cart) {
    int portions = PortionsPerShift;
    for (const RecipeIngredient& line : cart.SelectFood->Recipe) {
        // The scarcest ingredient decides: 7 in stock at 2 a dish and 5 at 1 a dish give min(8, 3,
        // 5) = 3. The max keeps a count of 0 from dividing by zero.
        portions = std::min(portions, Stock(line.Type) / std::max(line.Count, 1));
    }
    return std::max(portions, 0) + (cart.Machine().IsMaking() ? 1 : 0);
}

bool HasOpenOrder(const FoodCart& cart) {
    return cart.FirstCustomer() && cart.FirstCustomer()->HasOrder();
}

/// Money per second, the way there included.
float WorthOfCooking(const Pilot& pilot, const FoodCart& cart) {
    // A worth of 0 rules the cart out, because DoBestWork only takes what is above 0.
    if (cart.Pile().IsFullMoney() || pilot.Shuns(cart.Spot().Object())) return 0;
    if (!HasOpenOrder(cart) && !(cart.FirstCustomer() && cart.GetSeat())) return 0;
    const auto portions = static_cast<float>(PortionsInStock(cart));
    const float seconds =
        pilot.DistanceTo(cart.Spot().Object()) / pilot.Chef().MoveSpeed() + portions * SecondsPerPortion;
    // Its cook would get through a small stock anyway.
    const float gain = cart.Cook().IsAtWork() && portions < PortionsPerShift ? portions / 4 : portions;
    // For 5 portions at a price of 10, with 6 metres to go at speed 3, this is 50 / (2 + 15 + 1),
    // about 2.8. With the cook at work the gain falls to 1.25 portions and the worth to about 0.7.
    // The extra second keeps the divisor above 0.
    return gain * static_cast<float>(cart.EffectivePrice()) / (seconds + 1);
}

void Cook(Pilot& pilot, const FoodCart& cart) {
    constexpr double LongestShift = 25;
    constexpr double LongestPause = 4;
    pilot.SetActivity("cooking at", cart.Object());
    if (!pilot.GoTo(cart.Spot().Object())) return;
    if (!pilot.StandUntil([&] { return cart.Spot().HasWorker(); }, 1)) return pilot.Shun(cart.Spot().Object());
    double lastOrderTime = pilot.Elapsed();
    // Also keeps the time of the last open order, so the pause counts from when one was last seen.
    // A short gap between customers therefore does not end the shift.
    const auto isOver = [&] {
        if (HasOpenOrder(cart)) lastOrderTime = pilot.Elapsed();
        return PortionsInStock(cart) == 0 || cart.Pile().IsFullMoney() ||
               pilot.Elapsed() - lastOrderTime > LongestPause;
    };
    pilot.StandUntil(isOver, LongestShift);
}

/// Its share of the dearest dish that needs it, less the more there is in stock.
float WorthOfUnit(const Carts& carts, IngredientType kind) {
    float worth = 0;
    for (const auto& cart : carts) {
        float units = 0;
        for (const RecipeIngredient& line : cart->SelectFood->Recipe) units += static_cast<float>(line.Count);
        for (const RecipeIngredient& line : cart->SelectFood->Recipe) {
            if (line.Type != kind) continue;
            const float covered = static_cast<float>(Stock(kind)) / static_cast<float>(std::max(line.Count, 1));
            // A dish at 30 made of 3 units gives 10 for each. If the stock covers 7 of the 14
            // ample portions, 5 remain; from 14 on the result is 0 or less and the max drops it.
            worth = std::max(worth, static_cast<float>(cart->EffectivePrice()) / units * (1 - covered / AmplePortions));
        }
    }
    return worth;
}

float WorthOfFetching(const Pilot& pilot, const Carts& carts, const Supply& supply, const Object& storage) {
    const PlayerController& chef = pilot.Chef();
    // Free room or the supply's yield, whichever is less; a full column gives 0 items and so no
    // worth.
    const auto items = static_cast<float>(std::clamp(chef.Capacity() - chef.GatheredStack().Count(), 0, supply.items));
    const float way = pilot.DistanceTo(*supply.place) + distance(supply.place->Position(), storage.Position());
    return items * WorthOfUnit(carts, supply.kind) / (way / chef.MoveSpeed() + items * supply.secondsPerItem + 1);
}

void Fetch(Pilot& pilot, const Supply& supply) {
    const GatheredStack& column = pilot.Chef().GatheredStack();
    const int before = column.Count();
    pilot.SetActivity("gathering at", *supply.place);
    supply.gather(pilot);
    // The place is tested again because gathering may have used it up.
    if (column.Count() == before && supply.place) pilot.Shun(*supply.place);
    // Smaller loads stay on the player: with a capacity of 10, 5 items are taken to the storage
    // and 4 are not.
    if (column.Count() * 2 >= pilot.Chef().Capacity()) StoreLoad(pilot);
}

// Null when there is no storage in use or it is shunned. Fetching is then worth nothing and
// StoreLoad declines.
Object* OpenStorage(const Pilot& pilot) {
    Object* storage = IngredientManager::Instance()->StorageTransform();
    return storage && storage->IsActiveInScene() && !pilot.Shuns(*storage) ? storage : nullptr;
}

}  // namespace

bool DoBestWork(Pilot& pilot) {
    const Carts carts = Scenes::FindAll<FoodCart>();
    float bestWorth = 0;
    const FoodCart* bestCart = nullptr;
    for (const auto& cart : carts) {
        const float worth = WorthOfCooking(pilot, *cart);
        if (worth > bestWorth) std::tie(bestWorth, bestCart) = std::pair(worth, cart.Get());
    }

    const std::vector<Supply> supplies = FindSupplies(pilot);
    const Object* storage = OpenStorage(pilot);
    const Supply* bestSupply = nullptr;
    for (const Supply& supply : supplies) {
        const float worth = storage ? WorthOfFetching(pilot, carts, supply, *storage) : 0;
        // bestWorth still holds the best cart's worth, so a supply is chosen only if it beats
        // every cart.
        if (worth > bestWorth) std::tie(bestWorth, bestSupply) = std::pair(worth, &supply);
    }

    if (bestSupply) {
        Fetch(pilot, *bestSupply);
    } else if (bestCart && !StoreLoad(pilot)) {
        // Reached only with nothing to store. Otherwise this turn went into storing, and the next
        // one weighs the work afresh.
        Cook(pilot, *bestCart);
    }
    return bestSupply || bestCart;
}

// True means that it tried, not that the column is empty. If that takes over 8 seconds at the
// storage, the storage is shunned.
bool StoreLoad(Pilot& pilot) {
    Object* storage = OpenStorage(pilot);
    const auto isEmpty = [&pilot] { return pilot.Chef().GatheredStack().Count() == 0; };
    if (!storage || isEmpty()) return false;
    pilot.SetActivity("storing at", *storage);
    if (pilot.GoTo(*storage, 0.4f, isEmpty) && !pilot.StandUntil(isEmpty, 8)) pilot.Shun(*storage);
    return true;
}

bool StoreFullLoad(Pilot& pilot) {
    return !pilot.Chef().HasRoom() && StoreLoad(pilot);
}

}  // namespace Drive
