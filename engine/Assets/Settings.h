#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Fields.h"

/// Records shipped as assets/settings/<path>.json.
namespace Engine::Settings {

/// Lays JSON over the settings at `path` until the runtime ends. For the driver and for tests.
void Override(std::string_view path, std::string json);

/// Calls `read` for the file and then for each override. False when there is neither, or after logging a fault.
bool Read(std::string_view path, const std::function<void(const FieldReader&)>& read);

/// Nothing when the settings are missing or faulty; a fault is logged.
template <class T>
std::optional<T> Load(std::string_view path) {
    T settings{};
    if (!Read(path, [&settings](const FieldReader& in) { in.Read(settings); })) return std::nullopt;
    return settings;
}

}  // namespace Engine::Settings
