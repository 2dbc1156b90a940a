#include "game/UI/Popup/UIPopupPass.h"

#include "engine/Core/Text.h"
#include "engine/Scene/Templates.h"
#include "game/UI/ListItem/ListItemPass.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupPass)

void UIPopupPass::Open() {
    UIPopupBase::Open();
    Init();
    Refresh();
}

void UIPopupPass::Init() {
    while (passItemList.size() < rewardItemList.size()) {
        passItemList.push_back(Instantiate(*rowTemplate, listParent.Get()));
        passItemList.back()->Object().SetName(Text::Format("Level{0}", passItemList.size()));
    }
}

void UIPopupPass::Refresh() {
    for (int i = 0; i < std::ssize(passItemList); ++i) passItemList[i]->UpdateItem(rewardItemList.at(i), i + 1);
}
