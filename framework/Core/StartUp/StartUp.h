#pragma once

#include <string_view>

#include "engine/Core/Routine.h"

/// The steps of the application object's start-up.
namespace Quillbarn::Core::StartUp {

/// Writes one line of the sequence: "[Quillbarn.App.Start] " and the text.
void Say(std::string_view text);

/// Every step in its order, at most one to a frame, so that the loading screen keeps moving. It ends whatever the
/// services answer, and when they do not.
Engine::Routine BringUpServices();

void InitSessionManager();
void InitAdjust();
void InitFacebook();
Engine::Routine Co_InitStatics();
void InitAudioManager();
void InitAnalytics();
Engine::Routine Co_InitAdManager();
void SetAdvertiserTrackingEnabled(bool enabled);
void UpdateRemoteConfigWithGameAnalytics();
/// Waits for 5 s of frame time at most. Values that arrive later still land.
Engine::Routine Co_UpdateRemoteConfigWithByteBrew();
Engine::Routine Co_InitMobileNotification();
/// Waits for 15 s of frame time at most.
Engine::Routine InitFirebase();

/// Notes in the development database that this version was played for ten minutes.
Engine::Routine Co_SendPlayTime();

/// Steps for services that this game does not use.
void LoadAppOpenAd();
void LoadAudioAd();
void InitAnzu();

}  // namespace Quillbarn::Core::StartUp
