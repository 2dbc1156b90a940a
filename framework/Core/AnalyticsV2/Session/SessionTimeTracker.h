#pragma once

#include "engine/Core/DateTime.h"

/// Counts sessions and play time on this device, on a thread of its own, and keeps them in the data folder.
namespace Quillbarn::Analytics::Session::SessionTimeTracker {

/// Starts a session and the counting; later calls do nothing.
void Initialize();

/// These three do nothing before `Initialize`.
void Pause();
void Resume();
/// Stops the counting for good and saves the session's end.
void Quit();

/// The readers throw before `Initialize`, and are safe on any thread.
int GetSessionCount();
double GetTotalPlayTimeSeconds();
double GetUserTotalPlayTimeSeconds();
double GetTodayPlayTimeSeconds();
double GetElapsedTimeSeconds();
Engine::DateTime GetSessionStartTimeDateTime();

}  // namespace Quillbarn::Analytics::Session::SessionTimeTracker
