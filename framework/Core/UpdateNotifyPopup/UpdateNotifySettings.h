/*
 * Settings record that names the view template for the update notice, with a built-in path as its
 * default; `Load` returns no value on failure, which `TryLoadView` treats as having no view.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Assets/Settings.h"

namespace Quillbarn::Core {

class UpdateNotifySettings {
public:
    static constexpr std::string_view SettingsPath = "Quillbarn/UpdateNotifySettings";

    static std::optional<UpdateNotifySettings> Load() {
        return Engine::Settings::Load<UpdateNotifySettings>(SettingsPath);
    }

    /// The template of the view.
    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

private:
    std::string _viewPrefabPath = "QB_UpdateNotifyPopup/UpdateNotifyPopupView";
    ENGINE_RECORD(_viewPrefabPath)
};

}  // namespace Quillbarn::Core
