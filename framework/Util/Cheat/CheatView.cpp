/*
 * Builds the panel's tabs once and its rows on demand, each as a copy of a template. A tab's press
 * goes to the callback given to Init, and the index that comes back decides which tab is lit. Rows
 * are added one at a time by the caller, who clears the old ones first. Hiding leaves the objects
 * in place and makes the panel transparent and untouchable.
 */
#include "framework/Util/Cheat/CheatView.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "framework/Util/Cheat/CheatItemView.h"
#include "framework/Util/ObjectUtil.h"

namespace Quillbarn::Util::Cheat {

using namespace Engine;

ENGINE_COMPONENT(CheatView)

namespace {

/// In the order of E_CheatType.
constexpr const char* RowTemplates[] = {"CheatItemButton", "CheatItemCheckBox", "CheatItemInputField",
                                        "CheatItemSlider", "CheatItemLabel"};

template <class T>
T* AddCopy(std::string_view path, Object& parent) {
    T* copy = ObjectUtil::LoadAndInstantiate<T>(path, &parent);
    if (!copy) Log::Error(Text::Format("The cheat panel's template {0} did not load.", path));
    return copy;
}

}  // namespace

void CheatView::Init(const std::vector<std::string>& groupArr, const std::function<int(int)>& onClickGroupButton,
                     int selectIndex) {
    _btnClose->OnClick.Subscribe(this, &CheatView::Hide);
    for (int index = 0; index < std::ssize(groupArr); ++index) {
        auto* tab = AddCopy<CheatGroupButton>("CheatGroupButton", *_rtfGroup);
        // Stopping here, rather than skipping a tab, keeps each button's place in _groupButtons
        // equal to its group index, which RefreshUI compares.
        if (!tab) break;
        tab->Init(groupArr[index], [this, onClickGroupButton, index] { RefreshUI(onClickGroupButton(index)); });
        _groupButtons.push_back(tab);
    }
    RefreshUI(selectIndex);
    Hide();
}

void CheatView::RefreshUI(int selectIndex) {
    for (int index = 0; index < std::ssize(_groupButtons); ++index) _groupButtons[index]->Select(index == selectIndex);
}

void CheatView::CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType) {
    const auto kind = static_cast<size_t>(cheatType);
    // A negative value becomes huge as size_t, so this one test covers both ends of the array.
    if (kind >= std::size(RowTemplates)) return Log::Error("등록되지 않는 치트 타입입니다.");
    auto* row = AddCopy<CheatItemView>(RowTemplates[kind], *_rtfItem);
    if (row)
        Guarded(cheatItem.Name, [&] { row->Init(cheatItem.Name, cheatItem.Description, cheatItem.OnExecute, status); });
}

void CheatView::RemoveCheatItemViews() {
    // They last until the frame ends, and must not take up room in the list meanwhile.
    for (Engine::Object* row : _rtfItem->Children()) {
        row->SetActive(false);
        row->Destroy();
    }
}

void CheatView::OnDestroy() {
    for (const Ref<CheatGroupButton>& tab : _groupButtons) {
        if (tab) tab->Release();
    }
}

void CheatView::SetShown(bool shown) {
    _panelGroup->SetAlpha(shown ? 1 : 0);
    _panelGroup->SetInteractable(shown);
    // A hidden panel that still blocked touches would swallow those meant for what lies beneath
    // it.
    _panelGroup->SetBlocksTouches(shown);
}

}  // namespace Quillbarn::Util::Cheat
