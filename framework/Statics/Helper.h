#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Routine.h"
#include "framework/Statics/IParser.h"

/// Loads the static tables: a list of versions names them, and the parser gets the text of each.
namespace Quillbarn::Statics::Helper {

inline constexpr std::string_view POST_FIX = ".json";
inline constexpr std::string_view VERSION = "versions";
inline constexpr std::string_view DATA = "data";
inline constexpr std::string_view SEP = "/";

/// Hears whether loading succeeded.
using LoadingListener = std::function<void(bool)>;

void Init(std::unique_ptr<IParser> parser);

/// Loads the shipped tables and calls the listener before it returns.
void Load(const LoadingListener& listener);

/// Whether there is a version list. A table that it names but that is missing is skipped.
bool LoadFromResources();

/// The text of a shipped table.
std::optional<std::string> LoadData(std::string_view fileName, int version);

/// This app's folder on the statics server; empty when there is no server.
std::string URL();

/// The version list as JSON text; empty while there is none.
const std::string& staticVersions();

/// Takes the version list from the server, and from there too each table whose version was not shipped. Without a
/// usable list it loads the shipped tables. Each request has 15 s; the listener hears false when a table failed.
Engine::Routine Co_LoadFromServer(LoadingListener listener);

/// Tables from the server are not kept between runs, so this does nothing.
inline void SaveToLocal(std::string_view /*fileName*/, int /*version*/, std::string_view /*text*/) {}

}  // namespace Quillbarn::Statics::Helper
