#pragma once

#include <string>

#include "framework/Core/AnalyticsV2/EventParameters.h"
#include "framework/Core/AnalyticsV2/Server/Model.h"

/// Posts records to the studio's collection endpoint, in order, from a thread that the first record starts. A record
/// gets three tries; what is still queued when the runtime ends is lost. Without an address nothing is queued.
namespace Quillbarn::Analytics::Server::Logger {

void Log(const Model::IaaData& data);
void Log(const Model::IapData& data);
void Log(const Core::AnalyticsV2::EventParameters& data);
/// Queues a finished envelope.
void Log(std::string json);

/// 64-bit integers are quoted. Entries without a value, or with a number that JSON cannot hold, are left out.
std::string DictionaryToJson(const Core::AnalyticsV2::EventParameters& data);

}  // namespace Quillbarn::Analytics::Server::Logger
