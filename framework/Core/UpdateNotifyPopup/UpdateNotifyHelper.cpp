/*
 * Shows the update notice and returns the player's choice to the caller. The view is created from
 * a template on first use and then reused, while a flag in the shared `State` keeps a second popup
 * from opening over the first. Each failure to get a view is logged, and `ShowPopup` then answers
 * as if the player had declined.
 */
#include "framework/Core/UpdateNotifyPopup/UpdateNotifyHelper.h"

#include <utility>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Object.h"
#include "framework/Core/UpdateNotifyPopup/IUpdateNotifyPopupView.h"
#include "framework/Core/UpdateNotifyPopup/UpdateNotifySettings.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Core::UpdateNotifyHelper {

using namespace Engine;

namespace {

struct State {
    Ref<IUpdateNotifyPopupView> view;
    bool isVisiblePopup = false;
};

Ref<IUpdateNotifyPopupView>& View() {
    return Global<State>().view;
}

bool Fail(const std::string& line) {
    Log::Error(line);
    return false;
}

}  // namespace

void ShowPopup(HideCallback onHideCallback) {
    if (!onHideCallback) onHideCallback = [](EResult) {};
    if (IsVisiblePopup() || !TryLoadView()) return onHideCallback(EResult::NotNow);

    // Set before `Show`, because a view may close within that call. Setting it afterwards would
    // leave the popup marked as visible.
    SetIsVisiblePopup(true);
    View()->Show([pending = std::move(onHideCallback)](EResult result) mutable {
        SetIsVisiblePopup(false);
        // The callback is taken out before it is called, so a view that reports twice answers only
        // once. The flag is already cleared, so the callback may open another popup.
        if (const HideCallback callback = std::exchange(pending, {})) callback(result);
    });
}

// The caller's callback is not run from here. It is answered only if the view reports a result
// when it is hidden.
void HidePopup() {
    if (!IsVisiblePopup()) return;
    SetIsVisiblePopup(false);
    if (View()) View()->Hide();
}

bool TryLoadView() {
    if (View()) return true;
    const std::optional<UpdateNotifySettings> settings = UpdateNotifySettings::Load();
    if (!settings) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    const std::string& path = settings->ViewPrefabPath();
    if (path.empty()) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");

    if (!Templates::Exists(path)) {
        return Fail("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
    }
    const Object* original = Util::FindTemplate(path);
    if (!original) return Fail("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
    Object& copy = Instantiate(*original);
    View() = copy.GetComponent<IUpdateNotifyPopupView>();
    if (!View()) {
        return Fail("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " +
                    path);
    }
    copy.SetKept(true);
    return true;
}

bool IsVisiblePopup() {
    return Global<State>().isVisiblePopup;
}

void SetIsVisiblePopup(bool visible) {
    Global<State>().isVisiblePopup = visible;
}

}  // namespace Quillbarn::Core::UpdateNotifyHelper
