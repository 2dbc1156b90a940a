/*
 * Builds the equipment screen and keeps it in step with the game manager's two lists, worn and
 * spare. OnCreate subscribes the handlers; Open then lays the screen out, fills it and resumes the
 * tutorial. Cells are given copies of items with their index, so a changed list makes them stale:
 * the drag and sale handlers alter the lists and then call CommitChange, which saves, drops the
 * drag and refills the cells. While isTutorialActive is set, the screen can be neither closed nor
 * raised.
 */
#include "game/UI/Inventory/UIPopupInventory.h"

#include <algorithm>

#include "engine/Platform/Prefs.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layout/GridLayout.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Components/FeedbackPlayer.h"
#include "game/UI/ListItem/ListItemEquippedItem.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupInventory)

namespace {

std::optional<OwnedItem> WornOf(EquipmentType type) {
    const auto& worn = GameManager::Instance()->EquippedItemList();
    // The first worn item of the type wins, which fits the rule that equipping takes the replaced
    // item out of the worn list.
    const auto found = std::ranges::find(worn, type, &EquipmentItem::Type);
    if (found == worn.end()) return std::nullopt;
    return OwnedItem{.item = *found, .isWorn = true, .index = static_cast<std::size_t>(found - worn.begin())};
}

std::optional<OwnedItem> SpareAt(std::size_t index) {
    const auto& spare = GameManager::Instance()->EquipmentItemList();
    // Cells past the end of the list get nothing and are shown empty. isWorn keeps its default of
    // false, which makes List() choose the spare items.
    if (index >= spare.size()) return std::nullopt;
    return OwnedItem{.item = spare[index], .index = index};
}

void ReportFirstOpening() {
    constexpr std::string_view OpenedKey = "Has_open_Inventory";
    if (Prefs::HasKey(OpenedKey)) return;
    Prefs::SetInt(OpenedKey, 1);
    Quillbarn::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_Open("inventory");
}

}  // namespace

void UIPopupInventory::OnCreate() {
    UIPopupBase::OnCreate();
    listItemEquipment = gridLayoutGroup->Object().GetComponentsInChildren<ListItemEquipmentItem>();
    for (const auto& cell : listItemEquipment) Listen(*cell);
    for (const auto& slot : listItemEquipped) {
        Listen(*slot);
        slot->OnEquipEvent.Subscribe(this, &UIPopupInventory::OnEquip);
    }
    rectTransform = gridLayoutGroup->Rectangle();
    // This has to be read before OnClickRectUp first changes the offset, since it is the height
    // the grid returns to.
    defaultOffset = inventoryRect->OffsetMax();
    UIRect::Of(Object()).OnResized.Subscribe(this, &UIPopupInventory::FitToScreen);
    PrepareSummons();
}

void UIPopupInventory::Listen(ListItemEquipmentItem& row) {
    row.OnBeginDragEvent.Subscribe(this, &UIPopupInventory::OnBeginDrag);
    row.OnDragEvent.Subscribe(this, &UIPopupInventory::OnDrag);
    row.OnEndDragEvent.Subscribe(this, &UIPopupInventory::OnEndDrag);
    row.OnDropEvent.Subscribe(this, &UIPopupInventory::OnDrop);
    row.OnClickEvent.Subscribe(this, &UIPopupInventory::OnPointerClick);
}

void UIPopupInventory::Open() {
    UIPopupBase::Open();
    // Resizes that arrive before the first opening are ignored, so the layout is fitted here once
    // by hand.
    enableRectTransformDimensionsChange = true;
    FitToScreen();
    inventoryTransform->SetActive(true);
    reputationTransform->SetActive(false);
    // A drag that the back key cut short never came to its end.
    ForgetDrag();
    Refresh();
    ResumeTutorial();
    ReportFirstOpening();
}

void UIPopupInventory::Close() {
    if (isTutorialActive) return;
    summonResult->SetActive(false);
    UIPopupBase::Close();
}

void UIPopupInventory::Refresh() {
    // Slots look their item up by type, while cell i takes spare item i; spare items beyond the
    // last cell are not shown.
    for (const auto& slot : listItemEquipped) slot->UpdateItem(WornOf(slot->Type()));
    for (std::size_t i = 0; i < listItemEquipment.size(); ++i) listItemEquipment[i]->UpdateItem(SpareAt(i));
    RefreshSummons();
}

void UIPopupInventory::CommitChange() {
    const GameManager& game = *GameManager::Instance();
    game.SaveInventoryData();
    // The inventory can change while there is no player; the lists are saved all the same.
    if (game.Player()) game.Player()->UpdateStats();
    ForgetDrag();
    Refresh();
}

void UIPopupInventory::OnClickRectUp() {
    if (isTutorialActive) return;
    PlayButtonSound();
    isUpRect = !isUpRect;
    inventoryRect->SetOffsetMax({inventoryRect->OffsetMax().x, isUpRect ? 0 : defaultOffset.y});
    arrowImage->SetLocalEulerAngles({0, 0, isUpRect ? 180 : 0});
}

void UIPopupInventory::FitToScreen() {
    constexpr float Columns = 5;
    if (!enableRectTransformDimensionsChange) return;

    // Beyond a square screen the insets would meet.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    // The inset grows from 0 at an aspect of 0.5 to 500 at a square. A 1080 by 1920 screen has
    // 0.5625 and gets 62.5 on each side.
    const float inset = (std::clamp(aspect, 0.5f, 1.f) - 0.5f) * 1000;
    for (const auto& panel : aspectRatioAdjustTransform) {
        panel->SetOffsets({inset, panel->OffsetMin().y}, {-inset, panel->OffsetMax().y});
    }

    const Vec4 padding = gridLayoutGroup->Padding();
    const float gaps = padding.x + padding.z + (Columns - 1) * gridLayoutGroup->Spacing().x;
    // Square cells share what padding and the four gaps leave. With a width of 1000, padding of 20
    // on both sides and spacing of 10, the gaps take 80 and a cell is 184 wide.
    gridLayoutGroup->SetCellSize(Vec2((rectTransform->Size().x - gaps) / Columns));
    // New cell sizes move the slots that the tutorial's holes frame, so the masks are placed
    // again.
    if (isTutorialActive) StartRoutine(PlaceMasks());
}
