/*
 * Keeps one toast view and its settings in a global Toast and passes each request on to that view.
 * Show and SetFont call Init first, so nobody has to set this up beforehand.
 */
#include "framework/Util/SimpleTM/SimpleToastMessage.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "framework/Util/ObjectUtil.h"
#include "framework/Util/SimpleTM/SimpleToastMessageView.h"

namespace Quillbarn::Util::STM::SimpleToastMessage {

using namespace Engine;

namespace {

struct Toast {
    std::optional<SimpleToastMessageSettings> settings;
    Ref<SimpleToastMessageView> view;
};

}  // namespace

void Init() {
    auto& [settings, view] = Global<Toast>();
    // Loaded settings mark the work as done. If they fail to load, the optional stays empty and
    // the next Show or SetFont tries again.
    if (settings) return;
    settings = Settings::Load<SimpleToastMessageSettings>("Quillbarn/SimpleToastMessageSettings");
    if (!settings) return Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView", nullptr);
    if (!view) return Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    view->Object().SetKept(true);
    view->Init(*settings);
}

void Show(std::string_view message, std::function<void()> doneCallback) {
    if (message.empty()) return;
    Init();
    // Init can return without a view after logging why, so the reference is tested before use.
    if (const auto& view = Global<Toast>().view) view->Show(message, std::move(doneCallback));
}

void SetFont(std::string_view font, Asset<UIMaterial> fontMaterial) {
    Init();
    if (const auto& view = Global<Toast>().view) view->SetFont(font, std::move(fontMaterial));
}

}  // namespace Quillbarn::Util::STM::SimpleToastMessage
