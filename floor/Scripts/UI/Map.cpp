/*
 * Shows which floors can be entered and loads the chosen one, judging each floor by the save of
 * the one before it.
 */
#include "floor/Scripts/UI/Map.h"

#include "engine/Core/Text.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "game/Common/SaveSystem.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Map)

bool Map::IsUnlocked(int floorNumber) {
    if (floorNumber <= 1) return true;
    // Floor 3 is judged by the save "Restaurant02". A null result leaves the floor locked.
    const auto before = SaveSystem::LoadData<RestaurantData>(Text::Format("Restaurant0{0}", floorNumber - 1));
    return before && before->IsUnlocked;
}

void Map::OnCreate() {
    // Each button's own picture is kept, in button order, before OnEnable can put lockedSprite
    // over it. Read later, it could be the locked one.
    for (const auto& button : mapButtons) mapButtonSprites.push_back(button->RequireComponent<Image>().Sprite());
}

void Map::OnEnable() {
    for (int i = 0; i < std::ssize(mapButtons); ++i) {
        const bool unlocked = IsUnlocked(i + 1);
        mapButtons[i]->SetInteractable(unlocked);
        mapButtons[i]->RequireComponent<Image>().SetSprite(unlocked ? mapButtonSprites.at(i) : lockedSprite);
    }
}

void Map::OnFirstFrame() {
    for (int i = 0; i < std::ssize(mapButtons); ++i) {
        // The index is captured by value, so each handler keeps its own: button 0 loads floor 1.
        mapButtons[i]->OnClick.Subscribe(this, [this, i] {
            Object().SetActive(false);
            RestaurantManager::Instance()->LoadRestaurant(i + 1);
        });
    }
}

}  // namespace Pebblewick::Tinderfall
