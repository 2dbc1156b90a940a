#pragma once

#include "framework/Core/AppUpdateNotify/AppUpdateNotifyManager.h"
#include "framework/Core/AppUpdateNotify/AppUpdateNotifyPopupView_Base.h"

namespace Quillbarn::Core::AppUpdateNotify {

/// The update notice, in the app's language or else in English. Only the first press after `Show` counts.
class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
public:
    void Show(AppUpdateNotifyManager::HideCallback onHideCallback);
    /// Answers "not now".
    void Hide();

    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnCreate() override;

    /// False when a label is missing.
    bool RefreshView();
    void Close(AppUpdateNotifyManager::EResult result);

    AppUpdateNotifyManager::HideCallback _onHideCallback;
    bool _lockedButtons = false;
};

}  // namespace Quillbarn::Core::AppUpdateNotify
