#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files in the data folder, their names and texts optionally in Base64. A failure is logged, never thrown,
/// and a failed write leaves the old file whole.
namespace Quillbarn::Core::FileSaveUtil {

std::string GetFullPath(std::string_view fileName, bool useEncodeFileName);

/// Whether the file was written.
bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData);
bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName);

/// Empty when the file is missing or cannot be read or decoded.
std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName);

bool Exists(std::string_view fileName, bool useEncodeFileName);
void Delete(std::string_view fileName, bool useEncodeFileName);

}  // namespace Quillbarn::Core::FileSaveUtil
