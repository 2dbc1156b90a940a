/*
 * Has the map rows update themselves on opening, and derives the red dot from those same rows on
 * demand, whether or not the popup is open.
 */
#include "game/UI/Popup/UIPopupWorldMap.h"

#include <algorithm>

#include "game/Datas/WorldMapData.h"
#include "game/UI/ListItem/ListItemMap.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupWorldMap)

void UIPopupWorldMap::Open() {
    UIPopupBase::Open();
    RefreshContents();
}

void UIPopupWorldMap::RefreshContents() {
    for (const auto& map : mapList) map->UpdateItem();
}

bool UIPopupWorldMap::CheckReddot() const {
    return std::ranges::any_of(mapList, [](const Ref<ListItemMap>& map) {
        const WorldMapInfo* entry = map->MapData();
        // A row without map data is skipped, as is a locked map.
        return entry && entry->IsUnlock && !map->HasVisited();
    });
}
