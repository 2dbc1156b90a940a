#pragma once

#include "engine/Platform/Input.h"
#include "framework/BuildTools/BuildSetting.h"

/// Never true in a release build.
inline bool DebugKeyWentDown(Engine::Key key) {
    return Engine::Input::KeyWentDown(key) && Quillbarn::BuildTools::BuildSetting::IS_DEV();
}
