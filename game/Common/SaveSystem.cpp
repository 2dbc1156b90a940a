/*
 * Moves record text in and out of the preferences store for the templates in the header, and turns
 * a DataError from the parser into a plain false.
 */
#include "game/Common/SaveSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"

using namespace Engine;

namespace Pebblewick::Tinderfall {

void SaveSystem::Write(std::string_view key, std::string_view text) {
    Prefs::SetString(key, text);
    Prefs::Save();
}

bool SaveSystem::Read(std::string_view key, const Parser& parse) {
    const std::string text = Prefs::GetString(key);
    if (text.empty() || text == "null") return false;
    try {
        parse(text, ReadContext(Text::Format("record \"{0}\"", key), ReadContext::Stored));
        return true;
    } catch (const DataError& error) {
        const std::string copy = Text::Format("{0}.damaged", key);
        Log::Error(Text::Format("A damaged record was set aside as \"{0}\": {1}", copy, error.what()));
        // The key itself keeps the damaged text until the next save overwrites it, so the copy is
        // what outlasts that.
        Write(copy, text);
        return false;
    }
}

}  // namespace Pebblewick::Tinderfall
