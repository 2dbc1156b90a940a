#pragma once

#include <vector>

#include "game/Datas/RewardItemInfo.h"
#include "game/UI/Popup/UIPopupBase.h"

class ListItemPass;

/// Lists the levels of the pass with their rewards.
class UIPopupPass : public UIPopupBase {
public:
    void Open() override;
    /// Makes the rows that are missing.
    void Init();
    void Refresh();

private:
    void ScrollToFirstUnclaimed() const;

    std::vector<PassRewardItemInfo> rewardItemList;  ///< From level 1 up.
    std::vector<Engine::Ref<ListItemPass>> passItemList;
    Engine::Ref<ListItemPass> rowTemplate;
    Engine::Ref<Engine::Object> listParent;  ///< The content of a scroll view.
    ENGINE_FIELDS(UIPopupPass, UIPopupBase, rewardItemList, passItemList, rowTemplate, listParent)
};
