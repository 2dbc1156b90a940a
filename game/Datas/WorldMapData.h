#pragma once

#include <string>

#include "engine/Core/Fields.h"

struct WorldMapInfo {
    bool IsUnlock = false;
    int UnlockLevel = 0;  ///< The pass level that opens the map.
    ENGINE_RECORD(IsUnlock, UnlockLevel)
};

/// The maps by scene name. It is read if stored, but never written: what is open follows from the pass level.
struct WorldMapData {
    using Maps = Engine::OrderedMap<std::string, WorldMapInfo>;

    Maps DataItemList{{"Map_01", {true, 0}}, {"Map_02", {false, 6}}, {"Map_03", {false, 12}}};
    ENGINE_RECORD(DataItemList)
};
