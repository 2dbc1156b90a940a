#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Core/Fields.h"

namespace Pebblewick::Tinderfall {

/// Keeps records as JSON text in the preferences store, one to a key.
class SaveSystem {
public:
    /// Writes the store to disk at once.
    template <class T>
    static void SaveData(const T& record, std::string_view key) {
        Write(key, Engine::ToJson(record));
    }

    /// Lays the stored members over a new `T`. Gives nothing for a missing or empty text. A text that cannot be read
    /// is logged, copied to its key followed by ".damaged", and then counts as missing.
    template <class T>
    static std::optional<T> LoadData(std::string_view key) {
        T record{};
        const auto parse = [&record](std::string_view text, const Engine::ReadContext& context) {
            Engine::FromJson(text, record, context);
        };
        return Read(key, parse) ? std::optional<T>(std::move(record)) : std::nullopt;
    }

private:
    using Parser = std::function<void(std::string_view, const Engine::ReadContext&)>;

    static void Write(std::string_view key, std::string_view text);
    static bool Read(std::string_view key, const Parser& parse);
};

}  // namespace Pebblewick::Tinderfall
