#pragma once

#include <string>

#include "game/UI/Widgets.h"

struct WorldMapInfo;

/// One map's place on the world map; a tap travels there.
class ListItemMap : public Engine::Component {
public:
    void UpdateItem();
    /// Its entry in the world-map table; null for the current map and for one that is not in the table.
    const WorldMapInfo* MapData() const;
    bool HasVisited() const;

private:
    void OnCreate() override;
    bool IsCurrent() const;
    void Travel() const;

    Engine::Ref<Engine::Button> mapButton;
    std::string mapName;  ///< Of its scene.
    Engine::Ref<Engine::Image> nameTagImage;
    Engine::Asset<Engine::Sprite> actTagImage;
    Engine::Asset<Engine::Sprite> deactTagImage;
    Engine::Ref<Engine::Object> markerIcon;
    Engine::Ref<Engine::Object> hereText;
    Engine::Ref<Engine::Object> messageImage;
    Engine::Ref<Engine::Object> lockForeground;
    Engine::Ref<Engine::Object> unlockLevel;
    Engine::Ref<Engine::Label> unlockLevelText;
    Engine::Ref<Engine::Object> comingSoon;
    ENGINE_FIELDS(ListItemMap, Component, mapButton, mapName, nameTagImage, actTagImage, deactTagImage, markerIcon,
                  hereText, messageImage, lockForeground, unlockLevel, unlockLevelText, comingSoon)

    mutable std::string visitKey;  // kept, since the red dot asks with every bill that is collected
};
