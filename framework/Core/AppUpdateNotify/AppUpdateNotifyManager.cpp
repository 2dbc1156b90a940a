/*
 * Shows one shared update popup at a time and reports how it ended. ShowPopup loads the view from
 * its template on first use, keeps it for later calls, and wraps the caller's callback so that the
 * visible flag is cleared before the caller hears the result.
 */
#include "framework/Core/AppUpdateNotify/AppUpdateNotifyManager.h"

#include <utility>

#include "engine/Core/Global.h"
#include "engine/Scene/Object.h"
#include "framework/Core/AppUpdateNotify/AppUpdateNotifyPopupView.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Core::AppUpdateNotify::AppUpdateNotifyManager {

using namespace Engine;

namespace {

struct State {
    Ref<AppUpdateNotifyPopupView> view;
    bool isVisiblePopup = false;
};

AppUpdateNotifyPopupView* CreateView() {
    const Ref<AppUpdateNotifyPopupView> original = Util::LoadResource<AppUpdateNotifyPopupView>(VIEW_PREFAB_PATH);
    if (!original) return nullptr;
    AppUpdateNotifyPopupView& view = Instantiate(*original);
    view.Object().SetKept(true);
    view.Object().SetActive(false);
    return &view;
}

}  // namespace

void ShowPopup(HideCallback onHideCallback) {
    // An empty callback is replaced by one that does nothing, so the paths below can call it
    // without a test.
    if (!onHideCallback) onHideCallback = [](EResult) {};
    if (IsVisiblePopup()) return onHideCallback(EResult::AlreadyShowing);

    Ref<AppUpdateNotifyPopupView>& view = Global<State>().view;
    if (!view) view = CreateView();
    if (!view) return onHideCallback(EResult::FailedToShow);

    // Set before Show, because Show may fail and call back at once. Set afterwards, the flag would
    // stay true with no popup on screen.
    SetIsVisiblePopup(true);
    view->Show([onHideCallback = std::move(onHideCallback)](EResult result) {
        // Clearing the flag first lets the caller's callback open the popup again without getting
        // AlreadyShowing.
        Hide();
        onHideCallback(result);
    });
}

void Hide() {
    SetIsVisiblePopup(false);
}

bool IsVisiblePopup() {
    return Global<State>().isVisiblePopup;
}

void SetIsVisiblePopup(bool visible) {
    Global<State>().isVisiblePopup = visible;
}

}  // namespace Quillbarn::Core::AppUpdateNotify::AppUpdateNotifyManager
