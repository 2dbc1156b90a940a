/*
 * Reads a settings record in layers: the shipped file first, then each override in the order it
 * was added, so that a later layer can change what an earlier one set.
 */
#include "engine/Assets/Settings.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Engine::Settings {
namespace {

struct Overrides {
    OrderedMap<std::string, std::vector<std::string>> byPath;
};

}  // namespace

void Override(std::string_view path, std::string json) {
    Global<Overrides>().byPath[std::string(path)].push_back(std::move(json));
}

bool Read(std::string_view path, const std::function<void(const FieldReader&)>& read) {
    const std::string file = Text::Format("settings/{0}.json", path);
    std::vector<std::string> layers = Global<Overrides>().byPath[std::string(path)];
    if (auto shipped = Assets::ReadText(file)) layers.insert(layers.begin(), std::move(*shipped));
    try {
        const ReadContext context(file);
        for (const std::string& layer : layers) read(FieldReader(ParseJson(layer, file), context));
    } catch (const DataError& error) {
        Log::Error(error.what());
        // Layers before the faulty one have already reached `read`, so the caller must drop what
        // it gathered, as Load does.
        return false;
    }
    return !layers.empty();
}

}  // namespace Engine::Settings
