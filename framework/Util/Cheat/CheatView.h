#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/CanvasGroup.h"
#include "framework/Util/Cheat/CheatGroupButton.h"
#include "framework/Util/Cheat/CheatItem.h"

namespace Quillbarn::Util::Cheat {

/// The cheat panel: a tab for each group, and a list of rows.
class CheatView : public BehaviourBase {
public:
    /// Makes the tabs and hides the panel. A tab's press is reported, and the tab whose index comes back is lit.
    void Init(const std::vector<std::string>& groupArr, const std::function<int(int)>& onClickGroupButton,
              int selectIndex);
    void RefreshUI(int selectIndex);

    Engine::Object& CheatItemViewParent() const { return *_rtfItem; }
    void CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType);
    void RemoveCheatItemViews();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnDestroy() override;
    void SetShown(bool shown);

    Engine::Ref<Engine::CanvasGroup> _panelGroup;
    Engine::Ref<Engine::Object> _rtfGroup;
    Engine::Ref<Engine::Object> _rtfItem;
    Engine::Ref<Engine::Button> _btnClose;
    ENGINE_FIELDS(CheatView, BehaviourBase, _panelGroup, _rtfGroup, _rtfItem, _btnClose)

    std::vector<Engine::Ref<CheatGroupButton>> _groupButtons;
};

}  // namespace Quillbarn::Util::Cheat
