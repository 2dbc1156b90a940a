#include "app/Boot.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Waits.h"
#include "engine/Scene/Scenes.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "game/Scenes/InitScene.h"

namespace Boot {

using namespace Engine;
using Quillbarn::Core::App;

namespace {

/// In build order, which the scenes rely on: the loader goes on to number 1, and a floor's number is its place.
std::vector<std::string> SceneList(Game game) {
    if (game == Game::Floor) return {"MainMenu", "Restaurant01", "Restaurant02"};
    return {"Loading", "Start", "Map_01", "Map_02", "Map_03"};
}

void Prepare(Game game) {
    Device::SetPlatform(Quillbarn::BuildTools::BuildSetting::Platform());
    Scenes::SetList(SceneList(game));
}

Routine LoadAfterStartUp(std::string scene) {
    Object::Create("App").AddComponent<App>();
    co_await Until(&App::IsInitialized);
    if (InitScene::IsMap(scene)) co_await InitScene::ShowBanner();
    Scenes::Load(scene);
}

}  // namespace

Runtime::Options BuildOptions() {
    return {.development = HONEYRILL_DEVELOPMENT, .version = HONEYRILL_VERSION};
}

void Start(Game game) {
    Prepare(game);
    Scenes::Load(0);
}

void StartAt(Game game, std::string scene) {
    if (std::ranges::count(SceneList(Game::Floor), scene) > 0) game = Game::Floor;
    Prepare(game);
    // The loading screen brings the services up by itself, and the start scene cannot do without it.
    if (game == Game::Floor) {
        Scenes::Load(scene);
    } else if (Scenes::IndexOf(scene) >= 0 && !InitScene::IsMap(scene)) {
        Scenes::Load(0);
    } else {
        App::Coroutine(LoadAfterStartUp(std::move(scene)));
    }
}

}  // namespace Boot
