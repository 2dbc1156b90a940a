/*
 * Keeps one loading view behind free functions. Each show, hide or query goes through View, which
 * finds the shared Overlay and makes the view if there is none, then passes the call on. So no
 * call has to come first; Init only moves the cost of making the view to a chosen moment.
 */
#include "framework/Util/SimpleLoading/SimpleLoading.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "framework/Util/ObjectUtil.h"
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"

namespace Quillbarn::Util::SimpleLoading {

using namespace Engine;

namespace {

SimpleLoadingSettings InitSettings() {
    // Without a settings asset both sections stay empty.
    return Settings::Load<SimpleLoadingSettings>(SettingsPath()).value_or(SimpleLoadingSettings());
}

// Settings are read once, when the Overlay is made, so a view made again later gets the same ones.
struct Overlay {
    SimpleLoadingSettings settings = InitSettings();
    Ref<SimpleLoadingView> view;
};

void InitView(Overlay& overlay) {
    const Object* original = FindTemplate("SimpleLoadingView");
    if (!original) return Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    overlay.view = ObjectUtil::Instantiate<SimpleLoadingView>(original, nullptr);
    if (!overlay.view) return Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    overlay.view->Object().SetKept(true);
    overlay.view->Init(overlay.settings);
}

SimpleLoadingView* View() {
    Overlay& overlay = Global<Overlay>();
    // A failed creation leaves the ref empty, so the next call tries again.
    if (!overlay.view) InitView(overlay);
    return overlay.view.Get();
}

}  // namespace

std::string SettingsPath() {
    return std::string(FOLDER_SETTINGS) + "/" + FILE_SETTINGS;
}

void Init() {
    View();
}

bool IsVisibleFullOfScreen() {
    const SimpleLoadingView* view = View();
    return view && view->IsVisibleFullOfScreen();
}

void ShowFullOfScreen(std::function<void()> doneCallback) {
    if (SimpleLoadingView* view = View()) return view->ShowFullOfScreen(std::move(doneCallback));
    // Without a view the callback runs here, or a caller that waits for it would never go on.
    if (doneCallback) doneCallback();
}

void HideFullOfScreen(std::function<void()> doneCallback) {
    if (SimpleLoadingView* view = View()) return view->HideFullOfScreen(std::move(doneCallback));
    if (doneCallback) doneCallback();
}

bool IsVisiblePartsOfScreen() {
    const SimpleLoadingView* view = View();
    return view && view->IsVisiblePartsOfScreen();
}

void ShowPartsOfScreen() {
    if (SimpleLoadingView* view = View()) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
    if (SimpleLoadingView* view = View()) view->HidePartsOfScreen();
}

}  // namespace Quillbarn::Util::SimpleLoading
