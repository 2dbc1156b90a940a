#pragma once

#include <string_view>

#include "engine/Scene/Component.h"

/// The start scene. Once the loading screen is gone it puts up the banner, notes the app's first opening, and goes
/// on to the map that was played last.
class InitScene : public Engine::Component {
public:
    static constexpr std::string_view LastMapKey = "LastMapName";
    static constexpr std::string_view FirstMap = "Map_01";

    /// Whether the scene is one of the program's maps: those that are listed after the start scene.
    static bool IsMap(std::string_view sceneName);

    static Engine::Routine ShowBanner();

private:
    void OnFirstFrame() override;
    Engine::Routine Start();
};
