/*
 * Draws one map's place as current, open, locked or not yet listed, and loads its scene on a tap.
 * UpdateItem works the state out from the active scene's name and the world-map table, and Travel
 * ignores a tap on the map the player is already on.
 */
#include "game/UI/ListItem/ListItemMap.h"

#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Managers/GameManager.h"
#include "game/Scenes/InitScene.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemMap)

void ListItemMap::OnCreate() {
    mapButton->OnClick.Subscribe(this, &ListItemMap::Travel);
}

void ListItemMap::UpdateItem() {
    const WorldMapInfo* mapData = MapData();
    const bool isListed = GameManager::Instance()->WorldMapDataList().Contains(mapName);
    const bool isHere = isListed && IsCurrent();
    // MapData is null for the current map, so being here has to open the place by itself.
    const bool isOpen = isHere || (mapData && mapData->IsUnlock);
    for (const auto& mark : {markerIcon, hereText, messageImage}) mark->SetActive(isHere);
    nameTagImage->SetSprite(isOpen ? actTagImage : deactTagImage);
    mapButton->SetInteractable(isOpen);
    lockForeground->SetActive(!isOpen);
    comingSoon->SetActive(!isListed);
    unlockLevel->SetActive(isListed && !isOpen);
    // The current map leaves the old text in place, which does not show because unlockLevel is
    // hidden there.
    if (mapData) unlockLevelText->SetText(Text::Of(mapData->UnlockLevel));
}

const WorldMapInfo* ListItemMap::MapData() const {
    return IsCurrent() ? nullptr : GameManager::Instance()->WorldMapDataList().Find(mapName);
}

bool ListItemMap::HasVisited() const {
    // Built once from mapName; a later change of the name would not reach the key.
    if (visitKey.empty()) visitKey = "Has_visited_" + mapName;
    return Prefs::HasKey(visitKey);
}

bool ListItemMap::IsCurrent() const {
    return mapName == Scenes::ActiveName();
}

// The game manager saves the map as its scene is left.
void ListItemMap::Travel() const {
    if (IsCurrent()) return;
    Prefs::SetString(InitScene::LastMapKey, mapName);
    Prefs::Save();
    Scenes::Load(mapName);
}
