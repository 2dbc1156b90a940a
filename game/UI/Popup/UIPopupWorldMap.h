#pragma once

#include <vector>

#include "game/UI/Popup/UIPopupBase.h"

class ListItemMap;

/// Shows the game's maps, and lets the player travel between the open ones.
class UIPopupWorldMap : public UIPopupBase {
public:
    void Open() override;
    void RefreshContents();
    /// Whether some open map has never been visited.
    bool CheckReddot() const;

private:
    std::vector<Engine::Ref<ListItemMap>> mapList;
    ENGINE_FIELDS(UIPopupWorldMap, UIPopupBase, mapList)
};
