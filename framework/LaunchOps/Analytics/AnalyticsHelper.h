#pragma once

#include <string>

/// The analytics calls that game code makes: steps of the tutorial funnel, and stage progress.
namespace Quillbarn::LaunchOps::Analytics::AnalyticsHelper {

void SendFunnel_Open(const std::string& eventLog);
void SendFunnel_Start(const std::string& eventLog);
void SendFunnel_End(const std::string& eventLog);

void SendStage_Start(int stage);
void SendStage_Fail(int stage);
void SendStage_Complete(int stage, int score);

}  // namespace Quillbarn::LaunchOps::Analytics::AnalyticsHelper
