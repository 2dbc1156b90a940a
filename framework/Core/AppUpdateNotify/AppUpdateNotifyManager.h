#pragma once

#include <functional>
#include <string_view>

/// Tells the player, in the framework's own popup, that a feature needs an update of the app.
namespace Quillbarn::Core::AppUpdateNotify::AppUpdateNotifyManager {

enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };
using HideCallback = std::function<void(EResult)>;

inline constexpr std::string_view VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

/// The callback hears the player's answer, or at once why nothing was shown.
void ShowPopup(HideCallback onHideCallback);

/// Clears `IsVisiblePopup`. The view itself stays as it is.
void Hide();

bool IsVisiblePopup();
void SetIsVisiblePopup(bool visible);

}  // namespace Quillbarn::Core::AppUpdateNotify::AppUpdateNotifyManager
