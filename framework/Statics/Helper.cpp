/*
 * Loads the static tables in two steps: a version list gives names and numbers, and then the text
 * of each named table goes to the parser. The list comes from the shipped assets or from the
 * server; in the second case the assets still supply tables whose version matches, and everything
 * when the list cannot be had. Both ways share ReadVersions, which keeps the last good list, and
 * ParseTable, which fails until a parser is set, so Init has to come first.
 */
#include "framework/Statics/Helper.h"

#include <utility>
#include <vector>

#include "engine/Assets/Assets.h"
#include "engine/Core/Files.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Http.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Util/Extensions/RecordExtensions.h"

namespace Quillbarn::Statics::Helper {

using namespace Engine;
using namespace BuildTools;

namespace {

constexpr float RequestBudget = 15;  // seconds of frame time

struct State {
    std::unique_ptr<IParser> _parser;
    std::string staticVersionSet;
};

using VersionList = std::vector<std::pair<std::string, int>>;

/// Keeps the list for `staticVersions`. Nothing for a text that is not a JSON object.
std::optional<VersionList> ReadVersions(std::string_view text) {
    const Json object = ParseJsonOrNull(text);
    if (!object.is_object()) return std::nullopt;
    // A text that was refused above leaves the earlier list in place.
    Global<State>().staticVersionSet = WriteJson(object);

    VersionList versions;
    for (const auto& member : object.items()) {
        const std::string version = Util::StringExtensions::MemberText(object, member.key());
        // A member "RemoteConfig": 12 becomes the pair of "RemoteConfig" and 12.
        versions.emplace_back(member.key(), Util::CollectionExtensions::IntValue(version));
    }
    return versions;
}

std::optional<std::string> ReadShipped(std::string_view name) {
    return Assets::ReadText(Text::Format("text/statics/{0}{1}", name, POST_FIX));
}

bool ParseTable(std::string_view name, std::string_view text) {
    IParser* parser = Global<State>()._parser.get();
    return parser && parser->ParseStatic(name, text);
}

/// A name from the server becomes part of a path and of an address.
bool IsSafeName(std::string_view name) {
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyz0123456789_-";
    // Lowered first, so capitals pass: "RemoteConfig" is accepted, while "a/b", "a.b" and an empty
    // name are not.
    return !name.empty() && Text::Lower(name).find_first_not_of(Allowed) == std::string::npos;
}

/// Leaves `*answer` empty when the request fails or its budget is spent.
Routine Download(std::string path, std::optional<std::string>* answer) {
    if (URL().empty()) co_return;
    Http::Request request = Http::Request::Get(Text::Format("{0}{1}{2}{3}", URL(), SEP, path, POST_FIX));
    request.caFile = BuildSetting::CA_FILE();
    const Http::Call call(std::move(request));
    // The budget falls by each frame's length, so at 0.05 s a frame it lasts about 300 frames.
    for (float budget = RequestBudget; !call.IsDone() && budget > 0; budget -= Time::Delta()) co_await NextFrame();
    // The loop also ends when the budget is spent, so the call is asked again before its result is
    // read.
    if (call.IsDone() && call.Result().Ok()) *answer = call.Result().body;
}

void KeepVersionsFile(std::string_view text) {
    const std::string path = DataFolder::PathOf("versions.txt");
    Files::Write(path, text);
    Log::Info("path " + path);
}

}  // namespace

void Init(std::unique_ptr<IParser> parser) {
    Global<State>()._parser = std::move(parser);
}

void Load(const LoadingListener& listener) {
    const bool loaded = LoadFromResources();
    if (listener) listener(loaded);
}

bool LoadFromResources() {
    const std::optional<std::string> text = ReadShipped(VERSION);
    if (!text) return false;
    const std::optional<VersionList> versions = ReadVersions(*text);
    if (!versions) {
        Log::Error("text/statics/versions.json: expected an object of table names and versions");
        return false;
    }
    for (const auto& [name, version] : *versions) {
        // A table that the parser refuses does not change the result here, unlike in
        // Co_LoadFromServer.
        if (const std::optional<std::string> table = LoadData(name, version)) ParseTable(name, *table);
    }
    return true;
}

std::optional<std::string> LoadData(std::string_view fileName, int version) {
    // "RemoteConfig" with version 12 reads text/statics/RemoteConfig_12.json.
    return ReadShipped(Text::Format("{0}_{1}", fileName, version));
}

std::string URL() {
    const std::string server = BuildSetting::FIREBASE_URL();
    return server.empty() ? server : Text::Format("{0}{1}{2}", server, SEP, Http::UrlEncode(BuildSetting::CODE()));
}

const std::string& staticVersions() {
    return Global<State>().staticVersionSet;
}

Routine Co_LoadFromServer(LoadingListener listener) {
    std::optional<std::string> answer;
    co_await Download(std::string(VERSION), &answer);
    const std::optional<VersionList> versions = answer ? ReadVersions(*answer) : std::nullopt;
    // No server, a failed request and a text that is no JSON object all end here, and Load then
    // calls the listener.
    if (!versions) co_return Load(listener);
    KeepVersionsFile(*answer);

    bool allLoaded = true;
    for (const auto& [name, version] : *versions) {
        std::optional<std::string> table;
        if (IsSafeName(name)) {
            table = LoadData(name, version);
            // If the list says 13 and only RemoteConfig_12 was shipped, RemoteConfig/data.json is
            // fetched.
            if (!table) co_await Download(Text::Format("{0}{1}{2}", name, SEP, DATA), &table);
        }
        // One failure does not stop the loop, and tables that were already parsed stay loaded.
        if (!table || !ParseTable(name, *table)) allLoaded = false;
    }
    if (listener) listener(allLoaded);
}

}  // namespace Quillbarn::Statics::Helper
