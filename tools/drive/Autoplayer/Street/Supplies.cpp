/*
 * Lists where the player can get ingredients now, and does the gathering. Each finder adds
 * supplies with an estimated yield, a time per item and a function that goes there and collects.
 * The caller compares the estimates and runs the function of the one it picks. A place that does
 * not deliver in time is shunned, which keeps it out of later lists.
 */
#include "tools/drive/Autoplayer/Street/Supplies.h"

#include <algorithm>

#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/CropItem.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Managers/DropItemManager.h"
#include "tools/drive/Autoplayer/Street/Animals.h"

namespace Drive {

using namespace Engine;

namespace {

// Serves both to count the loose items around a spot and to pick them up, so that the estimate and
// the sweep use one measure.
constexpr float FieldRadius = 3.5f;

CropItem* NearestCrop(const Pilot& pilot, const std::vector<Ref<CropItem>>& crops, IngredientType kind) {
    return pilot.Nearest(crops,
                         [kind](const CropItem& crop) { return crop.IsPullable() && crop.Harvest().Type() == kind; });
}

// The crops are looked up once, but whether each can be pulled is checked anew in every round. A
// pulled crop leaves its harvest lying about, hence the short wait before picking up.
void PullCrops(Pilot& pilot, IngredientType kind) {
    constexpr int MostPulls = 15;
    constexpr double ScatterTime = 0.7;
    const auto crops = Scenes::FindAll<CropItem>();
    const PlayerController& chef = pilot.Chef();
    for (int pulls = 0; pulls < MostPulls && chef.HasRoom(); ++pulls) {
        CropItem* crop = NearestCrop(pilot, crops, kind);
        if (!crop) return;
        const auto isOver = [&] { return !crop->IsPullable() || !chef.HasRoom(); };
        if (pilot.GoTo(crop->Object(), 0.2f, isOver)) {
            // A crop that is still there after 4 seconds, with room left in the column, is given
            // up.
            if (!pilot.StandUntil(isOver, 4)) pilot.Shun(crop->Object());
            if (chef.HasRoom()) pilot.Stand(ScatterTime);
        }
        PickUpAround(pilot, FieldRadius);
    }
}

void FindCrops(const Pilot& pilot, std::vector<Supply>& supplies) {
    const auto crops = Scenes::FindAll<CropItem>();
    for (const IngredientType kind : EnumValues<IngredientType>()) {
        const CropItem* crop = NearestCrop(pilot, crops, kind);
        // INT32_MAX stands for no known limit; whoever weighs the supply cuts it down to the free
        // room in the column.
        if (crop) supplies.push_back({kind, crop->Object(), INT32_MAX, 1.2f, [kind](Pilot& p) { PullCrops(p, kind); }});
    }
}

// Gives at most one supply for each kind: the nearest item, with the count of its kind within
// FieldRadius of it.
void FindLooseItems(const Pilot& pilot, std::vector<Supply>& supplies) {
    const auto& items = DropItemManager::Instance()->GatheredStackItems();
    for (const IngredientType kind : EnumValues<IngredientType>()) {
        const auto isWanted = [kind](const GatheredStackItem& item) { return item.CanWork() && item.Type() == kind; };
        const Ref<GatheredStackItem> first = pilot.Nearest(items, isWanted);
        if (!first) continue;
        const auto count = std::ranges::count_if(items, [&](const auto& item) {
            return isWanted(*item) && distance(item->Position(), first->Position()) <= FieldRadius;
        });
        // Holds the item by value, since it runs after this function has returned. The walk ends
        // early if the item is taken meanwhile, and the sweep that follows picks up every kind,
        // not just this one.
        const auto gather = [first](Pilot& p) {
            p.GoTo(first->Object(), FieldRadius / 2, [&] { return !first->CanWork(); });
            PickUpAround(p, FieldRadius);
        };
        supplies.push_back({kind, first->Object(), static_cast<int>(count), 0.5f, gather});
    }
}

void FindPiles(const Pilot&, std::vector<Supply>& supplies) {
    for (const Ref<IngredientPile>& pile : Scenes::FindAll<IngredientPile>()) {
        // This has to come before TopItem, as an empty pile has no top item to tell its kind.
        if (pile->Count() == 0) continue;
        supplies.push_back({pile->TopItem().Type(), pile->Object(), pile->Count(), 0.1f,
                            [pile](Pilot& pilot) { TakeFromPile(pilot, *pile); }});
    }
}

constexpr void (*Finders[])(const Pilot&, std::vector<Supply>&) = {FindCrops,   FindLooseItems, FindPiles,
                                                                   FindFishing, FindCattle,     FindHunting};

}  // namespace

std::vector<Supply> FindSupplies(const Pilot& pilot) {
    std::vector<Supply> supplies;
    for (const auto find : Finders) find(pilot, supplies);
    // Done once here for all finders, so none of them has to look out for shunned places.
    std::erase_if(supplies, [&pilot](const Supply& supply) { return pilot.Shuns(*supply.place); });
    return supplies;
}

// The radius is measured from where the player stands in each round, so the sweep can move on from
// item to item beyond the first circle.
void PickUpAround(Pilot& pilot, float radius) {
    const auto isAtHand = [&](const GatheredStackItem& item) {
        return item.CanWork() && pilot.DistanceTo(item.Object()) <= radius;
    };
    while (pilot.Chef().HasRoom()) {
        GatheredStackItem* item = pilot.Nearest(DropItemManager::Instance()->GatheredStackItems(), isAtHand);
        if (!item) return;
        const auto isOver = [&] { return !item->CanWork() || !pilot.Chef().HasRoom(); };
        if (pilot.GoTo(item->Object(), 0.3f, isOver) && !pilot.StandUntil(isOver, 0.5)) pilot.Shun(item->Object());
    }
}

void TakeFromPile(Pilot& pilot, IngredientPile& pile) {
    const auto isOver = [&] { return pile.Count() == 0 || !pilot.Chef().HasRoom(); };
    if (pilot.GoTo(pile.Object(), 0.3f, isOver) && !pilot.StandUntil(isOver, 6)) pilot.Shun(pile.Object());
}

}  // namespace Drive
