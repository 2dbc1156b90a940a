#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/UI/Inventory/OwnedItem.h"
#include "game/UI/Inventory/Summon.h"
#include "game/UI/Popup/UIPopupBase.h"

namespace Engine {
class GridLayout;
class ScrollView;
}  // namespace Engine

class FeedbackPlayer;
class ListItemEquipmentItem;
class ListItemEquippedItem;

/// The equipment screen: items are summoned from chests, dragged to merge them, wear them and take them off, and tapped
/// to sell them. Every change is saved at once. Each section below has a source file of its own.
class UIPopupInventory : public UIPopupBase {
public:
    // The screen

    void Open() override;
    /// Refused while the tutorial runs.
    void Close() override;
    void Refresh();
    /// Raises the grid over the slots, or lowers it again.
    void OnClickRectUp();

    // Dragging

    /// Takes the dragged item off, if it is worn.
    void Unequip();

    // The information panel

    void OnClickSellButton();

    // Summons

    void Gacha() { SummonForGems(Summon::Chest::Small, gachaPrice); }
    void Gacha2() { SummonForGems(Summon::Chest::Big, gachaPrice2); }
    void GachaAds() { SummonForVideo(Summon::Chest::Small); }
    void GachaAds2() { SummonForVideo(Summon::Chest::Big); }
    /// Free, and always the same shoes, so that two of them merge.
    void TutorialGacha();
    void OpenSummonResult(const EquipmentItem& item, bool canSkipAnimation);
    /// The chest sequence calls this when the lid flies open.
    void OnShowResultItem();
    void OnClickCloseResult();

private:
    using TutorialStep = void (UIPopupInventory::*)();

    void OnCreate() override;
    void Listen(ListItemEquipmentItem& row);
    void FitToScreen();
    /// Saves a change to the lists, and brings the player and the screen up to date.
    void CommitChange();

    void OnBeginDrag(const OwnedItem& owned);
    void OnDrag(Engine::Vec2 position);
    void OnEndDrag();
    void OnDrop(const std::optional<OwnedItem>& target);
    void OnEquip(const Engine::Ref<ListItemEquippedItem>& slot);
    bool IsDragging() const { return dragItemData && dragItemData->IsInPlace(); }
    void ForgetDrag();

    void OnPointerClick(const std::optional<OwnedItem>& owned);

    void PrepareSummons();
    void RefreshSummons();
    void LightGauge(int adsShowCount);
    void SummonForGems(Summon::Chest chest, int price);
    void SummonForVideo(Summon::Chest chest);
    void ShowVideoSummon(Summon::Chest chest, const EquipmentItem& item);
    void ShowChest(Summon::Chest chest, const EquipmentItem& item, bool canSkipAnimation);
    void SetResultClosable(bool isClosable);

    void ResumeTutorial();
    void StartTutorial();
    /// Does nothing unless the tutorial runs.
    void NextTutorial();
    void EndTutorial();
    void RunTutorialStep();
    void ClearTutorialStep();
    void SetTutorialActive(bool isActive);
    void Tutorial01();
    void Tutorial02();
    void Tutorial03();
    Engine::Routine PlaceMasks();
    void PlaceSummonMask();
    void PlaceMergeMask();
    void PlaceEquipMask();
    void SweepArrow(const Engine::UIRect& to);

    Engine::Ref<Engine::Object> inventoryTransform;
    Engine::Ref<Engine::Object> reputationTransform;
    std::vector<Engine::Ref<ListItemEquippedItem>> listItemEquipped;
    Engine::Ref<Engine::GridLayout> gridLayoutGroup;
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::vector<Engine::Ref<Engine::UIRect>> aspectRatioAdjustTransform;  ///< Drawn in from the sides of wide screens.
    Engine::Ref<Engine::UIRect> inventoryRect;
    Engine::Ref<Engine::Object> arrowImage;
    Engine::Ref<Engine::Object> dragAreaTransform;
    Engine::Ref<Engine::UIRect> floatingItem;
    Engine::Ref<Engine::Image> backgroundImage, itemImage;
    Engine::Ref<Engine::Label> levelText;

    Engine::Ref<UIPopupBase> itemInfoPopup;
    Engine::Ref<Engine::Image> gradeLabelImage, popupItemBackground, popupItemImage, popupBottomBackground;
    Engine::Ref<Engine::Label> gradeLabelText, popupItemNameText, popupItemLevelText, popupItemSellPrice;
    Engine::Ref<Engine::Label> popupItemStat1, popupItemStatValue1, popupItemStat2, popupItemStatValue2;
    Engine::Ref<Engine::Object> statTransform;  ///< The second stat's line.

    // A name that ends in 2 belongs to the big chest.
    int gachaPrice = 5;
    int gachaPrice2 = 30;
    Engine::Ref<Engine::Button> gachaButton, gachaButton2, gachaAdsButton, gachaAdsButton2;
    Engine::Ref<Engine::Label> gachaPriceText, gachaPriceText2, gachaAdsCountText, gachaAdsCountText2;
    Engine::Ref<Engine::Object> gachaCountTransform, gachaCountTransform2;
    std::vector<Engine::Ref<Engine::Image>> gaugeImageList;
    Engine::Ref<Engine::Object> summonResult, resultItem, chestOpenEffect;
    Engine::Ref<FeedbackPlayer> feedbackPlayer;
    Engine::Ref<Engine::Image> resultBackgroundImage, resultItemImage, resultChestImage;
    Engine::Ref<Engine::Label> resultLevelText, tapToCloseText;
    std::array<Engine::Asset<Engine::Sprite>, 4> chestImageList;  ///< Small shut and open, big shut and open.

    Engine::Ref<Engine::Object> tutorialButtonTransform, gachaButtonTransform, gachaButtonTransform2;
    Engine::Ref<Engine::Object> summonMaskTransform, mergeMaskTransform, equipMaskTransform, tutorialArrow;
    /// The holes in the masks.
    Engine::Ref<Engine::UIRect> summonMaskButton, mergeMaskSlot, itemSlot1MaskTransform, equipSlotMaskTransform;
    /// The equip step has two holes, each in a shade that covers its own half of the screen.
    Engine::Ref<Engine::Object> itemSlot1MaskBackgroundTransform, equipSlotMaskBackgroundTransform;
    /// What the holes show.
    Engine::Ref<Engine::UIRect> summonTargetButton, itemSlot1, itemSlot2, equipmentSlot;

    ENGINE_FIELDS(UIPopupInventory, UIPopupBase, inventoryTransform, reputationTransform, listItemEquipped,
                  gridLayoutGroup, scrollRect, aspectRatioAdjustTransform, inventoryRect, arrowImage, dragAreaTransform,
                  floatingItem, backgroundImage, itemImage, levelText, itemInfoPopup, gradeLabelImage,
                  popupItemBackground, popupItemImage, popupBottomBackground, gradeLabelText, popupItemNameText,
                  popupItemLevelText, popupItemSellPrice, popupItemStat1, popupItemStatValue1, popupItemStat2,
                  popupItemStatValue2, statTransform, gachaPrice, gachaPrice2, gachaButton, gachaButton2,
                  gachaAdsButton, gachaAdsButton2, gachaPriceText, gachaPriceText2, gachaAdsCountText,
                  gachaAdsCountText2, gachaCountTransform, gachaCountTransform2, gaugeImageList, summonResult,
                  resultItem, chestOpenEffect, feedbackPlayer, resultBackgroundImage, resultItemImage, resultChestImage,
                  resultLevelText, tapToCloseText, chestImageList, tutorialButtonTransform, gachaButtonTransform,
                  gachaButtonTransform2, summonMaskTransform, mergeMaskTransform, equipMaskTransform, tutorialArrow,
                  summonMaskButton, mergeMaskSlot, itemSlot1MaskTransform, equipSlotMaskTransform,
                  itemSlot1MaskBackgroundTransform, equipSlotMaskBackgroundTransform, summonTargetButton, itemSlot1,
                  itemSlot2, equipmentSlot)
    ENGINE_OPERATIONS(UIPopupInventory, UIPopupBase, OnClickRectUp, OnClickSellButton, TutorialGacha, OnShowResultItem,
                      OnClickCloseResult)

    std::vector<Engine::Ref<ListItemEquipmentItem>> listItemEquipment;  ///< The grid's cells.
    Engine::Ref<Engine::UIRect> rectTransform;                          ///< The grid's.
    bool enableRectTransformDimensionsChange = false;
    bool isUpRect = false;
    Engine::Vec2 defaultOffset{0.f};
    std::optional<OwnedItem> dragItemData;
    std::optional<OwnedItem> popupItemData;

    int adsGachaCount = 1;
    int adsGachaCount2 = 1;
    int chestImageIndex = 0;
    bool canCancelResultPopup = true;

    static constexpr std::array<TutorialStep, 4> tutorialFuncList{
        &UIPopupInventory::Tutorial01, &UIPopupInventory::Tutorial01, &UIPopupInventory::Tutorial02,
        &UIPopupInventory::Tutorial03};
    int tutorialIndex = 0;
    bool isTutorialActive = false;
    bool canGachaForTutorial = false;
    bool canDragForTutorial = false;
    bool canEquipForTutorial = false;
};
