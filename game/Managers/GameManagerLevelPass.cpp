/*
 * Stores the pass experience as one running total and works out level, progress and map unlocks
 * from it on demand.
 */
#include "engine/Core/Text.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

void GameManager::SetPassExp(int value) {
    // std::exchange stores the new value and returns the old one, so the event carries true when
    // nothing changed.
    OnChangeLevelPass.Raise(std::exchange(passData.PassExp, value) == value);
    SavePassData();
}

void GameManager::AddPassExp(int gain) {
    SetPassExp(SaturateToInt(std::int64_t{PassExp()} + gain));
}

int GameManager::PassLevel() const {
    std::int64_t left = PassExp();
    int level = 0;
    for (const int needed : PassLevelExp) {
        left -= needed;
        // With steps of 10 and 20, a total of 25 leaves 15 and then -5, which makes level 1.
        if (left >= 0) ++level;
    }
    return level;
}

float GameManager::CurrentExp() const {
    int left = PassExp();
    for (const int needed : PassLevelExp) {
        // The same total of 25 stops at the second step with 15 of 20, or 0.75.
        if (left < needed) return Clamp01(static_cast<float>(left) / static_cast<float>(needed));
        left -= needed;
    }
    return 1;
}

void GameManager::CheckUnlockNextMap() {
    WorldMapData::Maps& maps = WorldMapDataList();
    for (size_t number = 1; number <= maps.Size(); ++number) {
        WorldMapInfo* map = maps.Find(Text::Format("Map_{0:D2}", number));
        if (map && PassLevel() >= map->UnlockLevel) map->IsUnlock = true;
    }
}
