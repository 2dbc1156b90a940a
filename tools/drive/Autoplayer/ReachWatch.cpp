#include "tools/drive/Autoplayer/ReachWatch.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Text.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene/Scenes.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Interactables/MarkedZone.h"
#include "game/Interactables/ObjectPile.h"
#include "game/Unlockable/PayPad.h"
#include "tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

/// As far as a way may end from a zone that the player must step onto; the autoplayer gives up on more.
constexpr float Slack = 1.8f;  // metres

template <class... T>
std::vector<Ref<const Object>> ZonesToReach() {
    std::vector<Ref<const Object>> zones;
    (
        [&zones] {
            for (const Ref<T>& zone : Scenes::FindAll<T>()) zones.emplace_back(zone->Object());
        }(),
        ...);
    return zones;
}

}  // namespace

void ReachWatch::Look(Vec3 from) {
    const std::vector<Ref<const Object>> earlier = std::exchange(reached, {});
    for (const Ref<const Object>& zone : ZonesToReach<PayPad, MarkedZone, ObjectPile, IngredientPile>()) {
        if (std::ranges::find(earlier, zone) != earlier.end()) {
            reached.push_back(zone);
            continue;
        }
        const auto way = Navigation::FindWay(from, zone->Position());
        if (!way) continue;  // the walker is off the ground for a moment; ask again at the next look
        const Vec3 place = zone->Position();
        if (length(Flat(way->end - place)) > Slack) {
            throw Failure(
                Text::Format("{0} cannot be walked to at ({1:0.#}, {2:0.#})", zone->Path(), place.x, place.z));
        }
        reached.push_back(zone);
    }
}

}  // namespace Drive
