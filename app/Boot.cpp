#include "app/Boot.h"

#include <algorithm>
#include <vector>

#include "engine/Scene/Scenes.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Boot {

using namespace Engine;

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
    Scenes::Load(scene);
}

}  // namespace Boot
