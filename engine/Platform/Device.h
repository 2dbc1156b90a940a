#pragma once

#include <string>

#include "engine/Core/Enum.h"
#include "engine/Platform/SystemLanguage.h"

namespace Engine {

/// Whose code paths run. Nothing built from this repository runs inside an editor unless a setting says so.
enum class PlatformName { Android, IPhone, Editor };
ENGINE_ENUM(PlatformName, Android, IPhone, Editor)

/// What the game may know about the machine that it runs on.
namespace Device {

/// Android unless set.
PlatformName Platform();
void SetPlatform(PlatformName platform);
bool IsAndroid();
bool IsEditor();

/// The user's locale, unless `SetLanguage` chose another.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);

std::string Name();
std::string Model();
std::string OperatingSystem();

/// At least 1.
int ProcessorCount();

}  // namespace Device

}  // namespace Engine
