/*
 * Starts the menu: picks the floor to open, makes the start button pulse and plays the music. A
 * click fades the screen and loads that floor.
 */
#include "floor/Scripts/UI/MainMenuManager.h"

#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Controls/Button.h"
#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/UI/ScreenFader.h"
#include "game/Common/SaveSystem.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(MainMenuManager)

void MainMenuManager::OnFirstFrame() {
    Screen::SetVerticalSync(false);
    Screen::SetTargetFrameRate(60);
    const int last = SaveSystem::LoadData<int>(RestaurantManager::LastSceneKey).value_or(0);
    // Index 0 and anything past the list fall back to 1. With 4 scenes, a saved 3 is kept, while 4
    // becomes 1.
    targetScene = last >= 1 && last < std::ssize(Scenes::List()) ? last : 1;
    startButton->OnClick.Subscribe(this, &MainMenuManager::StartGame);
    Tweens::Scale(startButton->Object(), 1.1f, 0.5f).SetLoops(Tween::Endless, LoopMode::Yoyo);
    AudioManager::Instance()->PlayBGM(backgroundMusic);
}

void MainMenuManager::StartGame() {
    // The pulse loops endlessly, so it has to be stopped by hand.
    Tweens::Kill(startButton->Object());
    screenFader->FadeIn([scene = targetScene] { Scenes::Load(scene); });
    AudioManager::Instance()->PlaySFX(AudioID::Magical);
}

}  // namespace Pebblewick::Tinderfall
