/*
 * Holds the references to the popup's two buttons and four labels, which the derived view connects
 * when it is created and fills with text at each showing.
 */
#pragma once

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "framework/UI/v2/UIBase.h"

namespace Quillbarn::Core::AppUpdateNotify {

/// The parts of the update notice, as its template names them.
class AppUpdateNotifyPopupView_Base : public UIv2::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Update;
    Engine::Ref<Engine::Button> BTN_NotNow;
    // The derived view tests these four before use; a null one makes Show answer FailedToShow.
    Engine::Ref<Engine::Label> TXT_Title;
    Engine::Ref<Engine::Label> TXT_Message;
    Engine::Ref<Engine::Label> TXT_UpdateCaption;
    Engine::Ref<Engine::Label> TXT_NotNowCaption;
    ENGINE_FIELDS(AppUpdateNotifyPopupView_Base, UIBase, BTN_Update, BTN_NotNow, TXT_Title, TXT_Message,
                  TXT_UpdateCaption, TXT_NotNowCaption)
};

}  // namespace Quillbarn::Core::AppUpdateNotify
