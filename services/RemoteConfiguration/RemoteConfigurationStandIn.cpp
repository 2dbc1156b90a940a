/*
 * Answers configuration lookups from a map of texts, which a successful fetch refreshes from an
 * optional JSON file. `Start` only drives the two state flags, and neither `Fetch` nor `Value`
 * checks them. Listeners gather in one event, and `Update` raises it after it has read the file.
 */
#include "services/RemoteConfiguration/RemoteConfigurationStandIn.h"

#include "engine/Core/Files.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/DataFolder.h"

namespace Services {

using namespace Engine;

std::unique_ptr<RemoteConfiguration> RemoteConfiguration::MakeStandIn() {
    return std::make_unique<RemoteConfigurationStandIn>();
}

void RemoteConfigurationStandIn::Start() {
    Note("Start");
    started = true;
    Answer("Start", [this](bool succeeded) { ready = succeeded; });
}

void RemoteConfigurationStandIn::Fetch(std::function<void()> onUpdated) {
    Note("Fetch");
    // Subscribing comes before the answer and does not depend on it, so a listener whose fetch
    // fails still hears of later updates.
    updated.Subscribe(this, std::move(onUpdated));
    Answer("Fetch", [this](bool succeeded) {
        if (succeeded) Update();
    });
}

std::string RemoteConfigurationStandIn::Value(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

void RemoteConfigurationStandIn::Update() {
    // A file that does not parse, or is not an object, throws before any value is changed. The
    // error is logged and the listeners are told all the same.
    try {
        ReadFile();
    } catch (const DataError& error) {
        Log::Error(error.what());
    }
    updated.Raise();
}

void RemoteConfigurationStandIn::ReadFile() {
    const std::optional<std::string> text = Files::Read(DataFolder::PathOf(FileName));
    if (!text) return;
    const Json file = ParseJson(*text, FileName);
    if (!file.is_object()) throw DataError(Text::Format("{0}: expected an object of keys and values", FileName));
    for (const auto& [key, value] : file.items()) {
        // Members are merged in: a null, or a key absent from the file, leaves the present value
        // alone. A string is stored without its quotes, and anything else as JSON text, so the
        // number 5 becomes "5".
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
    }
}

}  // namespace Services
