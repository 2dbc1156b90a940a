#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, from any thread. The `OrThrow` forms are for callers that word their own log lines: they log nothing
/// and throw a `std::system_error` that names the file and the reason.
namespace Engine::Files {

/// Whether anything, file or folder, lies at `path`.
bool Exists(const std::string& path);

/// The file's bytes; nothing, and no log line, when it is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
std::string ReadOrThrow(const std::string& path);

/// Creates or replaces a file in one step: whenever the process or the power fails, it holds either its old bytes or
/// the new ones. A failure is logged and leaves the old file whole.
bool Write(const std::string& path, std::string_view bytes);
void WriteOrThrow(const std::string& path, std::string_view bytes);

/// Removes a file. A missing one is no failure.
void DeleteOrThrow(const std::string& path);

/// Makes a folder and those above it. An existing one is no failure; any other is logged.
bool MakeFolder(const std::string& path);
void MakeFolderOrThrow(const std::string& path);

}  // namespace Engine::Files
