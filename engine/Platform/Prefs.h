#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The preferences store: integers, floats and texts by key, kept as `prefs.json` in the data folder with the last
/// good copy beside it. A key holds one value; read as another kind it gives the fallback. Main thread only.
namespace Engine::Prefs {

/// Forgets every value and reads the data folder's. An unreadable file is set aside as `prefs.unreadable-N.json`,
/// never overwritten, and the last good copy is used.
void Load();

/// Writes the values if any changed. After a failure, which is logged, they still count as changed.
bool Save();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

float GetFloat(std::string_view key, float fallback = 0.f);
/// JSON has finite numbers only: an infinity is stored as the largest float of its sign, and NaN as 0.
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view fallback = {});
/// Bytes that are not UTF-8 are saved as U+FFFD.
void SetString(std::string_view key, std::string_view value);

/// A value of any kind as text, for tools.
std::optional<std::string> Describe(std::string_view key);

}  // namespace Engine::Prefs
