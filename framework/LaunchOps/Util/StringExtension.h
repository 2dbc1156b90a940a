#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Remote-configuration values by key. A missing row reads as an empty text; what is no number reads as 0.
namespace Quillbarn::LaunchOps::Util::StringExtension {

std::string RemoteConfigToString(std::string_view key);
int RemoteConfigToInt(std::string_view key);
std::int64_t RemoteConfigToLong(std::string_view key);
float RemoteConfigToFloat(std::string_view key);
double RemoteConfigToDouble(std::string_view key);

}  // namespace Quillbarn::LaunchOps::Util::StringExtension
