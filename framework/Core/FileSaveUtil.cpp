/*
 * Reads, writes and deletes whole files by name for callers that get results instead of
 * exceptions. Saving, loading and deleting first check the name with HasName, then do their file
 * work inside Attempt, which turns an exception into a log line and false. Save and SaveBytes meet
 * in Write, and Load builds on LoadBytes. GetFullPath serves them all, so a file must be read with
 * the same flags it was saved with.
 */
#include "framework/Core/FileSaveUtil.h"

#include <exception>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/DataFolder.h"
#include "framework/Core/ExtensionMethod.h"

namespace Quillbarn::Core::FileSaveUtil {

using namespace Engine;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool HasName(std::string_view fileName, std::string_view operation) {
    if (fileName.empty()) {
        Log::Error(Text::Format("[Quillbarn.Core.FileSaveUtil.{0}] 파일명이 비어있습니다.", operation));
    }
    return !fileName.empty();
}

void WarnOfNoData() {
    Log::Warning("[Quillbarn.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

/// Logs a failure under the prefix, and tells whether there was none.
template <class Work>
bool Attempt(std::string_view prefix, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(prefix) + error.what());
        return false;
    }
}

bool Write(std::string_view fileName, std::string_view bytes, bool useEncodeFileName) {
    // The path is built inside the guarded work too, so a failure there is logged as well.
    return Attempt("[FileSaveUtil - Save] ",
                   [&] { Files::WriteOrThrow(GetFullPath(fileName, useEncodeFileName), bytes); });
}

}  // namespace

std::string GetFullPath(std::string_view fileName, bool useEncodeFileName) {
    return DataFolder::PathOf(useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : fileName);
}

bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!HasName(fileName, "Save")) return false;
    // Empty text is warned about but still written.
    if (data.empty()) WarnOfNoData();
    return Write(fileName, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : data, useEncodeFileName);
}

bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    if (!HasName(fileName, "Save")) return false;
    if (!data) WarnOfNoData();
    // Unlike an empty text, a missing one writes nothing and leaves the old file alone.
    return data && Write(fileName, *data, useEncodeFileName);
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    std::string text = LoadBytes(fileName, useEncodeFileName).value_or("");
    // The mark goes before decoding, since it is not part of the Base64 text.
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    if (!useEncodeData) return text;

    std::string decoded;
    // A throw skips the assignment, so a failed decode returns an empty text.
    Attempt("[FileSaveUtil - Load] ", [&] { decoded = ExtensionMethod::DecodeFromBase64(text); });
    return decoded;
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    std::optional<std::string> bytes;
    // A missing file gives nullopt without a log line; an empty name is logged once, as Load,
    // because the check stops before Exists.
    if (HasName(fileName, "Load") && Exists(fileName, useEncodeFileName)) {
        Attempt("[FileSaveUtil - Load] ",
                [&] { bytes = Files::ReadOrThrow(GetFullPath(fileName, useEncodeFileName)); });
    }
    return bytes;
}

bool Exists(std::string_view fileName, bool useEncodeFileName) {
    return HasName(fileName, "Exists") && Files::Exists(GetFullPath(fileName, useEncodeFileName));
}

void Delete(std::string_view fileName, bool useEncodeFileName) {
    if (!HasName(fileName, "Delete")) return;
    Attempt("[FileSaveUtil - Delete] ", [&] { Files::DeleteOrThrow(GetFullPath(fileName, useEncodeFileName)); });
}

}  // namespace Quillbarn::Core::FileSaveUtil
