/*
 * Loads the settings on the first request and then returns a pointer to the same stored copy. A
 * failed load stores nothing, so the next call tries again and logs again.
 */
#include "framework/UI/v2/UIGeneratorSettings.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Quillbarn::UIv2 {

using namespace Engine;

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
    auto& cached = Global<std::optional<UIGeneratorSettings>>();
    if (!cached) cached = Settings::Load<UIGeneratorSettings>("UIv2/UIGeneratorSettings");
    if (!cached) Log::Error("[SkinSettings] .");
    return cached ? &*cached : nullptr;
}

}  // namespace Quillbarn::UIv2
