/*
 * Keeps typed preferences in memory and writes them as JSON to a main file and a second, last good
 * copy. `Load` fills the store from the main file or else from the copy; setters mark it changed
 * only when a value differs, and `Save` writes only when it is marked and no batch is open. A file
 * that cannot be parsed is renamed before anything is written, so its contents survive. Errors
 * while writing are logged and leave the store marked for the next try.
 */
#include "engine/Platform/Prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/PrefsBatch.h"

namespace Engine::Prefs {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
// Not the engine's ordered tree, which copies recursively while it parses: deep nesting would overflow the stack.
using Tree = nlohmann::json;

constexpr std::string_view MainFile = "prefs.json";
constexpr std::string_view LastGoodFile = "prefs.last-good.json";

struct Store {
    Values values;
    bool changed = false;
    /// Unreadable files that still lie under their own names. Nothing is saved until they are out of the way.
    std::vector<std::string> unreadable;
    /// The last save failed, and the log has been told.
    bool failing = false;
} store;

// Kept outside the store, which `Load` replaces, so that loading within a batch does not upset the
// count.
int openBatches = 0;

/// The game saves every few seconds, so of the failures in a row only the first is logged.
bool Fail(std::string_view problem) {
    if (!std::exchange(store.failing, true)) Log::Error(problem);
    return false;
}

template <class T>
bool Fits(const Tree& number) {
    // A double holds every int exactly, so the limits compare correctly: 3000000000 exceeds
    // 2147483647 and does not fit.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::optional<Values> Parse(const std::string& text) {
    // With exceptions off, broken text yields a discarded value, which is no object and is refused
    // below. Empty text ends the same way.
    const Tree tree = Tree::parse(text, nullptr, false);
    if (!tree.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, node] : tree.get_ref<const Tree::object_t&>()) {
        if (node.is_string()) {
            values.emplace(key, node.get<std::string>());
        } else if (node.is_number_integer() && Fits<int>(node)) {
            values.emplace(key, node.get<int>());
        } else if (node.is_number_float() && Fits<float>(node)) {
            values.emplace(key, node.get<float>());
        } else {
            // One value of another kind, such as a bool, null, a list or a number out of range,
            // rejects the whole file; skipping it would lose it at the next save.
            return std::nullopt;
        }
    }
    return values;
}

Tree ToTree(const Value& value) {
    // The type survives the file: the float 1 is written as 1.0 and read back as a float, the int
    // 1 as 1.
    return std::visit([](const auto& held) { return Tree(held); }, value);
}

std::string Serialize() {
    Tree tree = Tree::object();
    for (const auto& [key, value] : store.values) tree[key] = ToTree(value);
    // Invalid UTF-8 in a string is replaced; by default it would throw, and nothing could be
    // saved.
    return tree.dump(2, ' ', false, Tree::error_handler_t::replace) + '\n';
}

// False for a missing file as well as an unreadable one, but only the latter is noted for setting
// aside.
bool ReadFile(std::string_view name) {
    const std::string path = DataFolder::PathOf(name);
    if (!Files::Exists(path)) return false;
    std::optional<Values> values = Parse(Files::Read(path).value_or(""));
    if (!values) {
        store.unreadable.push_back(path);
        return false;
    }
    store.values = std::move(*values);
    return true;
}

std::string FreeAsidePath() {
    // Takes the first unused number, because renaming onto an existing file would replace it.
    for (int number = 1;; ++number) {
        std::string path = DataFolder::PathOf("prefs.unreadable-" + std::to_string(number) + ".json");
        if (!Files::Exists(path)) return path;
    }
}

bool SetAside(const std::string& path) {
    // A file that has vanished is no longer in the way.
    if (!Files::Exists(path)) return true;
    const std::string aside = FreeAsidePath();
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        return Fail(path + " is unreadable and cannot be set aside; preferences are not saved until it can");
    }
    Log::Warning(path + " is unreadable and was set aside as " + aside);
    return true;
}

bool SetAsideUnreadable() {
    // The predicate does the renaming: files that were moved drop off the list, the others stay
    // for the next save to try again.
    std::erase_if(store.unreadable, SetAside);
    return store.unreadable.empty();
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = store.values.find(key);
    // A value stored under another type counts as missing, so `GetInt` on a float returns the
    // fallback.
    return entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, const auto& value) {
    // An equal value of the same type leaves the store unmarked, which spares a write. A different
    // type replaces the old value.
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    store.values.insert_or_assign(std::string(key), T(value));
    store.changed = true;
}

}  // namespace

void Load() {
    // Drops unsaved changes too.
    store = {};
    if (ReadFile(MainFile)) return;
    // Restored values count as changed, so that the next save rebuilds the main file. If neither
    // file exists, as on a first run, the store stays empty and unmarked.
    store.changed = ReadFile(LastGoodFile);
    SetAsideUnreadable();
    if (store.changed) Log::Warning("Preferences were restored from their last good copy");
}

bool Save() {
    // Within a batch, true means that the save is postponed, not that it was written.
    if (!store.changed || openBatches > 0) return true;
    if (!SetAsideUnreadable()) return false;
    const std::string text = Serialize();
    try {
        Files::WriteOrThrow(DataFolder::PathOf(MainFile), text);
        // Cleared between the two writes: once the main file is written the values are kept, and a
        // failure of the copy is logged but still returns true. Writing the main file first leaves
        // the copy untouched if that write fails.
        store.changed = false;
        Files::WriteOrThrow(DataFolder::PathOf(LastGoodFile), text);
        if (std::exchange(store.failing, false)) Log::Info("Preferences are saved again");
    } catch (const std::system_error& error) {
        Fail(error.what());
    }
    return !store.changed;
}

Batch::Batch() {
    ++openBatches;
}

Batch::~Batch() {
    // Has to come before `Save`, which does nothing while a batch is open. Of two nested batches
    // the inner one lowers the count to 1 and writes nothing; the outer one reaches 0 and saves.
    --openBatches;
    Save();
}

bool HasKey(std::string_view key) {
    return store.values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

void SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

void SetFloat(std::string_view key, float value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // JSON has no NaN or infinity: they would be written as null, and `Parse` would then reject
    // the whole file. Infinity becomes the largest float.
    Set<float>(key, std::isnan(value) ? 0.f : std::clamp(value, -Largest, Largest));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

std::optional<std::string> Describe(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    // Text is returned bare, without the quotes that `dump` would add; numbers look as they do in
    // the file, such as 1.0.
    if (const std::string* text = Find<std::string>(key)) return *text;
    return ToTree(store.values.find(key)->second).dump();
}

}  // namespace Engine::Prefs
