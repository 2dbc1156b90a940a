/*
 * Turns the JSON lines of the service journal into short readable calls. `Take` reads the whole
 * file each time, skips the bytes it has handed out before and formats each remaining line, with
 * `Members` flattening the arguments.
 */
#include "tests/support/ServiceJournal.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Files.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"
#include "engine/Platform/DataFolder.h"

namespace Testing {

using namespace Engine;

namespace {

std::string Members(const Json& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            // Nested objects recurse, so {"a":{"b":1}} becomes "a={b=1}".
            members.push_back(key + "={" + Members(value) + '}');
        } else {
            members.push_back(key + '=' + (value.is_string() ? value.get<std::string>() : WriteJson(value)));
        }
    }
    return Text::Join(members, " ");
}

}  // namespace

std::vector<std::string> ServiceJournal::Take(std::initializer_list<std::string_view> containing) {
    const std::string whole = Files::Read(DataFolder::PathOf("services.jsonl")).value_or("");
    // Moves the mark to the end of the file, so calls that the filter below drops are also used
    // up. The journal may only grow between calls: `substr` throws if the mark lies past its end.
    const std::string fresh = whole.substr(std::exchange(bytesTaken, whole.size()));

    std::vector<std::string> calls;
    for (const std::string_view line : Text::Split(fresh, '\n')) {
        if (line.empty()) continue;
        const Json json = ParseJson(line);
        const std::string call = Text::Format("{0}.{1} {2}", json.at("service").get<std::string>(),
                                              json.at("call").get<std::string>(), Members(json.at("args")));
        const auto isInCall = [&](std::string_view text) { return call.find(text) != call.npos; };
        // A call without arguments ends in the format's blank, which `Trim` takes off.
        if (std::empty(containing) || std::ranges::any_of(containing, isInCall)) calls.emplace_back(Text::Trim(call));
    }
    return calls;
}

}  // namespace Testing
