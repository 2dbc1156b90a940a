#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class Button;
}  // namespace Engine

namespace Pebblewick::Tinderfall {

class ScreenFader;

/// The start menu, which reopens the floor that was played last.
class MainMenuManager : public Engine::Component {
public:
    void StartGame();

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::Button> startButton;
    Engine::Ref<ScreenFader> screenFader;
    Engine::Asset<Engine::AudioClip> backgroundMusic;
    ENGINE_FIELDS(MainMenuManager, Component, startButton, screenFader, backgroundMusic)

    int targetScene = 1;
};

}  // namespace Pebblewick::Tinderfall
