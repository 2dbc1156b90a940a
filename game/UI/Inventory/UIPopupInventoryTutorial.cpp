/*
 * Leads a new player through two summons, a merge and an equip, with masks that leave holes over
 * what to touch. The stored number of finished steps is also the index of the next one, so the
 * tutorial resumes where it stopped. Each step sets the flags that the summon and drag handlers
 * test and turns on its mask; a successful action calls NextTutorial, which clears the step, saves
 * and runs the next. PlaceMasks positions the holes afterwards, at the end of the frame.
 */
#include <algorithm>

#include "engine/Animation/Tween.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Layout/GridLayout.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Inventory/UIPopupInventory.h"

using namespace Engine;
using namespace Quillbarn::LaunchOps::Analytics;

namespace {

constexpr std::string_view FinishedStepsKey = "summonTutorialCleared";

void Frame(UIRect& hole, Vec3 position, Vec2 size) {
    hole.SetSize(size);
    hole.Object().SetPosition(position);
}

/// The shade has to be the hole's child to be cut by it, but must not move along.
void FrameUnderShade(UIRect& hole, Object& shade, const UIRect& target, Vec2 size) {
    // While the hole moves, the shade hangs beside it from the same parent, so Frame doesn't drag
    // it along.
    shade.SetParent(hole.Object().Parent());
    Frame(hole, target.Object().Position(), size);
    shade.SetParent(&hole.Object());
}

}  // namespace

void UIPopupInventory::ResumeTutorial() {
    // A negative stored value would be no valid index. A value of 4 or more means that all steps
    // are done.
    tutorialIndex = std::max(Prefs::GetInt(FinishedStepsKey), 0);
    if (tutorialIndex < std::ssize(tutorialFuncList)) return StartTutorial();
    ClearTutorialStep();
    EndTutorial();
}

void UIPopupInventory::StartTutorial() {
    SetTutorialActive(true);
    ClearTutorialStep();
    RunTutorialStep();
}

void UIPopupInventory::NextTutorial() {
    if (!isTutorialActive) return;
    ClearTutorialStep();
    // The count is raised and saved before the next step runs, because that step may call
    // NextTutorial itself. If no pair can merge at index 2, 3 is saved and the equip step is
    // tried; if that can't run either, 4 ends the tutorial. The label uses the raised number, so
    // the first step reports as 1.
    Prefs::SetInt(FinishedStepsKey, ++tutorialIndex);
    Prefs::Save();
    const std::string label = Text::Format("tutorial_inventory_{0}", tutorialIndex);
    AnalyticsHelper::SendFunnel_Start(label);
    AnalyticsHelper::SendFunnel_End(label);
    if (tutorialIndex < std::ssize(tutorialFuncList)) return RunTutorialStep();
    EndTutorial();
}

void UIPopupInventory::EndTutorial() {
    SetTutorialActive(false);
}

void UIPopupInventory::SetTutorialActive(bool isActive) {
    isTutorialActive = isActive;
    // Scrolling is locked because it would move the cells away from under the holes.
    scrollRect->SetEnabled(!isActive);
    tutorialButtonTransform->SetActive(isActive);
    gachaButtonTransform->SetActive(!isActive);
    gachaButtonTransform2->SetActive(!isActive);
}

void UIPopupInventory::RunTutorialStep() {
    (this->*tutorialFuncList.at(tutorialIndex))();
    // This is also reached by the outer call after a step was passed over. Starting the routine
    // again does no harm, as it looks at the active masks and restarts their tweens.
    StartRoutine(PlaceMasks());
}

void UIPopupInventory::ClearTutorialStep() {
    canGachaForTutorial = canDragForTutorial = canEquipForTutorial = false;
    // The tweens loop endlessly and would go on behind the hidden masks if they weren't killed.
    Tweens::Kill(summonMaskButton->Object());
    Tweens::Kill(tutorialArrow);
    for (const auto& shown : {summonMaskTransform, mergeMaskTransform, equipMaskTransform, tutorialArrow}) {
        shown->SetActive(false);
    }
}

void UIPopupInventory::Tutorial01() {
    canGachaForTutorial = true;
    summonMaskTransform->SetActive(true);
}

// The popup cannot be left during a step, so one whose items are missing from the record is passed over.
void UIPopupInventory::Tutorial02() {
    const auto& spare = GameManager::Instance()->EquipmentItemList();
    // These are the items that Refresh puts in the first two cells. The size is tested first, so
    // that neither index runs past the list.
    if (spare.size() < 2 || !spare[0].CanMerge(spare[1])) return NextTutorial();
    canDragForTutorial = true;
    mergeMaskTransform->SetActive(true);
}

void UIPopupInventory::Tutorial03() {
    const auto& spare = GameManager::Instance()->EquipmentItemList();
    if (spare.empty() || spare[0].Type() != EquipmentType::Shoes) return NextTutorial();
    // Both flags are needed: OnBeginDrag refuses the drag without the first, and OnEquip refuses
    // the drop without the second.
    canDragForTutorial = canEquipForTutorial = true;
    equipMaskTransform->SetActive(true);
}

// The cells have their places only after the frame's layout.
Routine UIPopupInventory::PlaceMasks() {
    co_await EndOfFrame();
    // The masks are tested after the wait, since the step may have changed in the meantime.
    if (summonMaskTransform->IsActive()) PlaceSummonMask();
    if (mergeMaskTransform->IsActive()) PlaceMergeMask();
    if (equipMaskTransform->IsActive()) PlaceEquipMask();
}

void UIPopupInventory::PlaceSummonMask() {
    Frame(*summonMaskButton, summonTargetButton->Object().Position(), summonTargetButton->Size() * 1.05f);
    Engine::Object& hole = summonMaskButton->Object();
    Tweens::Kill(hole);
    // A new placement may catch the pulse halfway, so the scale goes back to 1 before the pulse
    // starts again; otherwise it would swing from the enlarged size.
    hole.SetLocalScale(Vec3(1));
    Tweens::Scale(hole, {1.05f, 1.1f, 1}, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopMode::Yoyo);
}

void UIPopupInventory::PlaceMergeMask() {
    constexpr float Margin = 20;
    const Vec2 cell = gridLayoutGroup->CellSize();
    const Vec3 between = (itemSlot1->Object().Position() + itemSlot2->Object().Position()) / 2.f;
    // The hole spans both cells and the gap between them, centred on their midpoint. Cells of 100
    // with a spacing of 10 give 210 by 100, and the margin makes it 230 by 120.
    Frame(*mergeMaskSlot, between, Vec2(2 * cell.x + gridLayoutGroup->Spacing().x, cell.y) + Margin);
    SweepArrow(*itemSlot2);
}

void UIPopupInventory::PlaceEquipMask() {
    constexpr float Roominess = 1.2f;
    FrameUnderShade(*itemSlot1MaskTransform, *itemSlot1MaskBackgroundTransform, *itemSlot1,
                    gridLayoutGroup->CellSize() * Roominess);
    FrameUnderShade(*equipSlotMaskTransform, *equipSlotMaskBackgroundTransform, *equipmentSlot,
                    equipmentSlot->Size() * Roominess);
    SweepArrow(*equipmentSlot);
}

// It moves within the panel, which may still be growing.
void UIPopupInventory::SweepArrow(const UIRect& to) {
    // Resizing brings this call again within a step, so the old sweep is stopped before the arrow
    // returns to the first slot.
    Tweens::Kill(tutorialArrow);
    tutorialArrow->SetActive(true);
    tutorialArrow->SetPosition(itemSlot1->Object().Position());
    const Vec3 end = tutorialArrow->Parent()->PointToLocal(to.Object().Position());
    Tweens::MoveLocal(*tutorialArrow, end, 1.5f).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}
