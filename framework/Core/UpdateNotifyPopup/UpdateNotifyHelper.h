#pragma once

#include <functional>

/// Tells the player that a feature needs an update of the app, in whichever view `UpdateNotifySettings` names.
namespace Quillbarn::Core::UpdateNotifyHelper {

enum class EResult { Update = 1, NotNow = 2 };
using HideCallback = std::function<void(EResult)>;

/// Answers "not now" at once when a popup is showing already or there is no view.
void ShowPopup(HideCallback onHideCallback);
void HidePopup();

/// Whether there is a view. The reason why not is logged.
bool TryLoadView();

bool IsVisiblePopup();
void SetIsVisiblePopup(bool visible);

}  // namespace Quillbarn::Core::UpdateNotifyHelper
