/*
 * Runs one routine from the first frame: it waits for the loader, then for the banner, records a
 * first opening and finally loads a map scene.
 */
#include "game/Scenes/InitScene.h"

#include "engine/Core/Waits.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/Scenes.h"
#include "framework/Core/Loader.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"

using namespace Engine;
using namespace Quillbarn::LaunchOps::Ads;
using Quillbarn::Core::Loader;

ENGINE_COMPONENT(InitScene)

namespace {

constexpr std::string_view OpenedKey = "Has_open_App";

}  // namespace

bool InitScene::IsMap(std::string_view sceneName) {
    // The comparison is strict, so the scene at NextSceneIdx itself does not count as a map.
    return Scenes::IndexOf(sceneName) > Loader::NextSceneIdx;
}

Routine InitScene::ShowBanner() {
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    co_await Until(&AdsHelper::Banner::IsLoaded);
    AdsHelper::Banner::Show();
}

void InitScene::OnFirstFrame() {
    StartRoutine(Start());
}

Routine InitScene::Start() {
    co_await Until(&Loader::IsDone);
    co_await ShowBanner();
    // The key's presence is tested, not its value, so once it is written later starts skip the
    // event.
    if (!Prefs::HasKey(OpenedKey)) {
        Prefs::SetInt(OpenedKey, 1);
        Quillbarn::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_Open("app_first");
    }
    const std::string lastMap = Prefs::GetString(LastMapKey);
    // A saved name that IsMap rejects falls back to FirstMap.
    Scenes::Load(IsMap(lastMap) ? lastMap : FirstMap);
}
