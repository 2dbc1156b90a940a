#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// Times code on the machine's own clock, and logs the result. A stamp counts nanoseconds.
namespace Quillbarn::Util::BenchmarkUtil {

inline constexpr std::string_view TAG = "BenchmarkUtil";

std::int64_t GetStamp();
/// Logs the time since `stamp` and gives the stamp of the next lap.
std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp);
void Record(std::string_view tag, unsigned count, std::int64_t stamp);
void Log(std::string_view msg);
void LogAssert(std::string_view msg);

/// Runs a job `count` times. An empty job is logged.
void Check(std::string_view tag, unsigned count, const std::function<void(unsigned index)>& job);
void Check(std::string_view tag, unsigned count, const std::function<void()>& job);

template <class T>
void Check(std::string_view tag, unsigned count, T arg,
           const std::function<void(unsigned, std::type_identity_t<T>&)>& job) {
    const std::function<void(unsigned)> bound = [&](unsigned index) { job(index, arg); };
    Check(tag, count, job ? bound : nullptr);
}

template <class T>
void Check(std::string_view tag, unsigned count, T arg, const std::function<void(std::type_identity_t<T>&)>& job) {
    const std::function<void()> bound = [&] { job(arg); };
    Check(tag, count, job ? bound : nullptr);
}

}  // namespace Quillbarn::Util::BenchmarkUtil
