/*
 * Journals appended crash-log lines one by one, as they come; it holds no lines back to go with a
 * later report.
 */
#include "services/CrashLog/CrashLog.h"
#include "services/StandIn.h"

namespace Services {

namespace {

class CrashLogStandIn : public CrashLog, public StandIn {
public:
    CrashLogStandIn() : StandIn("CrashLog") {}

    void Append(std::string_view line) override { Note("Append", {{"line", line}}); }
};

}  // namespace

std::unique_ptr<CrashLog> CrashLog::MakeStandIn() {
    return std::make_unique<CrashLogStandIn>();
}

}  // namespace Services
