#pragma once

#include "framework/Core/AnalyticsV2/RecordFile.h"
#include "framework/Core/AnalyticsV2/Session/SessionData.h"

namespace Quillbarn::Analytics::Session {

/// The session record's file. A failed save is no error, because the next second tries again.
class SessionFileManager : private RecordFile<SessionData> {
public:
    SessionFileManager() : RecordFile("session_data.json", "session data", Engine::LogLevel::Info) {}

    using RecordFile::FilePath;
    std::optional<SessionData> LoadSessionData() const { return Load(); }
    void SaveSessionData(const SessionData& sessionData) const { Save(sessionData); }
};

}  // namespace Quillbarn::Analytics::Session
