#pragma once

#include "framework/Core/UpdateNotifyPopup/UpdateNotifyHelper.h"

namespace Quillbarn::Core {

/// What a game's own update notice implements, on a component of its template's root.
class IUpdateNotifyPopupView {
public:
    virtual void Show(UpdateNotifyHelper::HideCallback onCloseCallback) = 0;
    virtual void Hide() = 0;

protected:
    ~IUpdateNotifyPopupView() = default;
};

}  // namespace Quillbarn::Core
