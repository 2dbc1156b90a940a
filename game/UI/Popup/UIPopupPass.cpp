/*
 * Builds one row per reward, fills the rows and scrolls to the first one with a reward to claim.
 * Open runs these steps in order, because scrolling needs both the rows and their current claim
 * state.
 */
#include "game/UI/Popup/UIPopupPass.h"

#include <algorithm>

#include "engine/Core/Text.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Layout/Layout.h"
#include "game/UI/ListItem/ListItemPass.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupPass)

void UIPopupPass::Open() {
    UIPopupBase::Open();
    Init();
    Refresh();
    ScrollToFirstUnclaimed();
}

void UIPopupPass::Init() {
    // Rows from earlier openings are kept, so only the difference is instantiated.
    while (passItemList.size() < rewardItemList.size()) {
        passItemList.push_back(Instantiate(*rowTemplate, listParent.Get()));
        passItemList.back()->Object().SetName(Text::Format("Level{0}", passItemList.size()));
    }
}

void UIPopupPass::Refresh() {
    for (int i = 0; i < std::ssize(passItemList); ++i) passItemList[i]->UpdateItem(rewardItemList.at(i), i + 1);
}

void UIPopupPass::ScrollToFirstUnclaimed() const {
    const auto row = std::ranges::find_if(passItemList, &ListItemPass::HasUnclaimedReward);
    auto* list = listParent->GetComponentInParents<ScrollView>();
    if (row == passItemList.end() || !list) return;
    // Rows added just now have not been laid out yet, and the content height read next would be
    // out of date.
    Layout::RebuildNow(*listParent);
    const float height = list->Content().Size().y;
    const float rowTop =
        height * static_cast<float>(row - passItemList.begin()) / static_cast<float>(passItemList.size());
    // Position 1 is the top. With 10 rows, a height of 1000, a viewport of 200 and row index 4,
    // rowTop is 400 of 800 scrollable, giving 0.5.
    list->SetVerticalNormalizedPosition(1 - InverseLerp(0.f, height - list->Viewport().Size().y, rowTop));
}
