#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Fields.h"
#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/DataFolder.h"

namespace Quillbarn::Analytics {

/// A file of the data folder that holds one record as indented JSON, and is replaced in one step.
/// Failures are logged as "Failed to load <subject>: ..." and "Failed to save <subject>: ..."; of the saves that
/// fail in a row, only the first.
template <class Record>
class RecordFile {
public:
    RecordFile(std::string_view fileName, std::string_view subject, Engine::LogLevel failureLevel)
        : path(Engine::DataFolder::PathOf(fileName)), subject(subject), failureLevel(failureLevel) {}

    const std::string& FilePath() const { return path; }

    /// Nothing when the file is missing or unreadable.
    std::optional<Record> Load() const {
        if (!Engine::Files::Exists(path)) return std::nullopt;
        try {
            Record record;
            Engine::FromJson(Engine::Files::ReadOrThrow(path), record,
                             Engine::ReadContext(path, Engine::ReadContext::Stored));
            return record;
        } catch (const std::exception& error) {
            LogFailure("load", error);
            return std::nullopt;
        }
    }

    void Save(const Record& record) const {
        try {
            Engine::Files::WriteOrThrow(path, Engine::ToJson(record, true));
            failing = false;
        } catch (const std::exception& error) {
            if (!failing.exchange(true)) LogFailure("save", error);
        }
    }

private:
    void LogFailure(std::string_view verb, const std::exception& error) const {
        Engine::Log::Write(failureLevel, Engine::Text::Format("Failed to {0} {1}: {2}", verb, subject, error.what()));
    }

    std::string path;
    std::string subject;
    Engine::LogLevel failureLevel;
    mutable std::atomic<bool> failing = false;
};

}  // namespace Quillbarn::Analytics
