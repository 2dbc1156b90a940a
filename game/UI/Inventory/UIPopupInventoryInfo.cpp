/*
 * Shows the tapped item in an information panel and sells it from there. OnPointerClick keeps the
 * item and its place in popupItemData, and OnClickSellButton takes them out again, checks that the
 * place still holds and pays the price.
 */
#include <utility>

#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LanguageManager.h"
#include "game/UI/Inventory/EquipmentPicture.h"
#include "game/UI/Inventory/UIPopupInventory.h"

using namespace Engine;

namespace {

void ShowStat(const EquipmentItem& item, StatType stat, Label& name, Label& value) {
    // Bonuses of these two stats are plain amounts and the others are fractions: 2 reads "+2"
    // here, while 0.15 elsewhere reads "+15%".
    const bool isFlat = stat == StatType::Capacity || stat == StatType::MoveSpeed;
    const float bonus = item.GetStat(stat);
    name.SetText(CommonText(stat));
    value.SetText(isFlat ? Text::Format("+{0:G7}", bonus) : Text::Format("+{0:G7}%", 100 * bonus));
}

}  // namespace

void UIPopupInventory::OnPointerClick(const std::optional<OwnedItem>& owned) {
    if (isTutorialActive || !owned) return;
    popupItemData = owned;
    const EquipmentItem& item = owned->item;
    const std::string grade = CommonText(item.Grade());
    gradeLabelImage->SetSprite(GradeBox(item.Grade()));
    gradeLabelText->SetText(grade);
    popupItemNameText->SetText(grade + " " + CommonText(item.Type()));
    popupBottomBackground->SetSprite(Asset<Sprite>::Load(Text::Format("Sprite/bg_info_{0}", item.Grade())));
    ShowEquipment(item, *popupItemBackground, *popupItemImage, *popupItemLevelText);

    const std::vector<StatType> stats = GameManager::GetEquipmentStatType(item.Type());
    // Each type needs at least one stat, as at() throws on an empty list. The second line is
    // hidden when there is just one.
    ShowStat(item, stats.at(0), *popupItemStat1, *popupItemStatValue1);
    if (stats.size() > 1) ShowStat(item, stats[1], *popupItemStat2, *popupItemStatValue2);
    statTransform->SetActive(stats.size() > 1);
    popupItemSellPrice->SetText(Text::Of(item.GetSellPrice()));
    itemInfoPopup->Open();
}

void UIPopupInventory::OnClickSellButton() {
    itemInfoPopup->Close();
    // Emptying the field as it is read keeps a second click from selling again. The local copy
    // still gives the price after the item has left its list.
    const std::optional<OwnedItem> sold = std::exchange(popupItemData, std::nullopt);
    if (!sold || !sold->IsInPlace()) return;
    sold->Remove();
    GameManager::Instance()->AdjustGem(sold->item.GetSellPrice());
    CommitChange();
}
