#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Services {

class Args;

/// One named argument of a journalled call.
class Arg {
public:
    Arg(std::string_view name, std::string_view text);
    Arg(std::string_view name, const char* text) : Arg(name, std::string_view(text)) {}
    Arg(std::string_view name, bool flag);
    Arg(std::string_view name, int number) : Arg(name, std::int64_t{number}) {}
    Arg(std::string_view name, std::int64_t number);
    Arg(std::string_view name, float number);
    Arg(std::string_view name, double number);
    Arg(std::string_view name, const Args& nested);

    /// `"name":value`
    const std::string& Member() const { return member; }

private:
    std::string member;
};

/// The arguments of a journalled call, in order: `{{"name", name}, {"score", 12}}`.
class Args {
public:
    Args(std::initializer_list<Arg> list = {});

    void Add(const Arg& arg);
    std::string ToJson() const { return '{' + members + '}'; }

private:
    std::string members;
};

/// The record of what the game asked of outside services: one JSON line for each call, in the data folder.
namespace Journal {

inline constexpr std::string_view FileName = "services.jsonl";
/// A full journal takes this name, in place of the one before it.
inline constexpr std::string_view OlderFileName = "services.older.jsonl";
inline constexpr std::size_t MaxBytes = 1 << 20;

/// Appends `{"service":..,"call":..,"args":{..}}`. Safe on any thread. Never pass a key or a secret.
void Record(std::string_view service, std::string_view call, const Args& args = {});

}  // namespace Journal
}  // namespace Services
