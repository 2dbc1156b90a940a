/*
 * Writes service calls to a file in the data folder, one JSON object to a line. Arg turns a value
 * into a finished `"name":value` text at once, Args joins those with commas, and Record wraps them
 * with the service and call names. A mutex guards the appending, the change of files and the
 * failure flag, so calls may come from several threads.
 */
#include "services/Journal.h"

#include <cstdio>
#include <mutex>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Core/Fields.h"
#include "engine/Core/JsonText.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Platform/DataFolder.h"

namespace Services {
namespace {

constexpr size_t UsualLength = 512;  // of a line

std::string Named(std::string_view name, std::string_view json) {
    std::string member;
    // The 3 are the two quotes and the colon; escapes in the name may still make it grow.
    member.reserve(name.size() + json.size() + 3);
    member.append(Engine::QuoteJson(name)).append(":").append(json);
    return member;
}

std::string LineOf(std::string_view service, std::string_view call, const Args& args) {
    std::string line;
    line.reserve(UsualLength);
    line.append(R"({"service":)").append(Engine::QuoteJson(service));
    line.append(R"(,"call":)").append(Engine::QuoteJson(call));
    line.append(R"(,"args":)").append(args.ToJson()).append("}\n");
    return line;
}

/// The file's new size, or a negative number on failure. What a full disk took of the line is cut off again.
off_t Append(const std::string& path, const std::string& line) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) return -1;
    // The size before the write is where a partial line gets cut. If 80 of 200 bytes reach a file
    // of 1000, it goes back to 1000 and the result is -1. Record's mutex keeps this process's
    // other lines from landing in between.
    const off_t before = lseek(file, 0, SEEK_END);
    const bool isWhole = write(file, line.data(), line.size()) == std::ssize(line);
    if (!isWhole) std::ignore = ftruncate(file, before);
    close(file);
    return isWhole ? before + std::ssize(line) : -1;
}

}  // namespace

Arg::Arg(std::string_view name, std::string_view text) : member(Named(name, Engine::QuoteJson(text))) {}
Arg::Arg(std::string_view name, bool flag) : member(Named(name, flag ? "true" : "false")) {}
Arg::Arg(std::string_view name, std::int64_t number) : member(Named(name, std::to_string(number))) {}
Arg::Arg(std::string_view name, float number) : member(Named(name, Engine::ToJson(number))) {}
Arg::Arg(std::string_view name, double number) : member(Named(name, Engine::WriteJson(number))) {}
Arg::Arg(std::string_view name, const Args& nested) : member(Named(name, nested.ToJson())) {}

Args::Args(std::initializer_list<Arg> list) {
    for (const Arg& arg : list) Add(arg);
}

void Args::Add(const Arg& arg) {
    members.reserve(UsualLength);
    if (!members.empty()) members += ',';
    members += arg.Member();
}

void Journal::Record(std::string_view service, std::string_view call, const Args& args) {
    // Built before the lock is taken, so that other threads wait only for the file work.
    const std::string line = LineOf(service, call, args);
    const std::string path = Engine::DataFolder::PathOf(FileName);

    static std::mutex mutex;
    static bool failing = false;
    std::unique_lock lock(mutex);
    const off_t size = Append(path, line);
    // The line that reaches the limit stays in the file that is set aside, replacing the older
    // one; the next call creates a new file. std::cmp_greater_equal keeps a failure's -1 from
    // passing as a huge unsigned size.
    if (std::cmp_greater_equal(size, MaxBytes)) {
        std::rename(path.c_str(), Engine::DataFolder::PathOf(OlderFileName).c_str());
    }
    // Only the first failure in a row warns; a successful write arms the warning again.
    const bool wasFailing = std::exchange(failing, size < 0);
    // The warning is logged after the lock is released, so logging does not hold up other callers.
    lock.unlock();
    if (size < 0 && !wasFailing) Engine::Log::Warning("Cannot write the service journal " + path);
}

}  // namespace Services
