#pragma once

#include <vector>

#include "engine/Scene/Component.h"

class CropItem;

/// A field, which plants a crop at each of its points.
class Farm : public Engine::Component {
private:
    void OnCreate() override;

    Engine::Ref<CropItem> CropPrefab;
    std::vector<Engine::Ref<Engine::Object>> spawnPointList;
    ENGINE_FIELDS(Farm, Component, CropPrefab, spawnPointList)
};
