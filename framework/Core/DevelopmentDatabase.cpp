/*
 * Builds an address from log, app identifier, platform and version, and hands App a coroutine that
 * sends an HTTP PUT to it.
 */
#include "framework/Core/DevelopmentDatabase.h"

#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Http.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"

namespace Quillbarn::Core::DevelopmentDatabase {

using namespace Engine;
using namespace BuildTools;

namespace {

// Version 1.2.0 becomes the step 1_2_0; the dots go before the encoding.
std::string PathStep(std::string_view text) {
    return Http::UrlEncode(Text::Replace(text, ".", "_"));
}

Routine Put(std::string address) {
    Http::Request request = Http::Request::Put(std::move(address), "application/json", "1");
    request.caFile = BuildSetting::CA_FILE();
    // The call is a local of the routine, so it lives across the waits until it is done. Its
    // outcome is not looked at.
    const Http::Call call(std::move(request));
    co_await Until([&] { return call.IsDone(); });
}

}  // namespace

void RaiseFlag(std::string_view log) {
    if (BuildSetting::DATABASE_URL().empty()) return;
    App::Coroutine(Put(Text::Format("{0}/{1}/{2}/{3}/{4}.json", BuildSetting::DATABASE_URL(), log,
                                    PathStep(Application::Identifier()), Device::IsAndroid() ? "aos" : "ios",
                                    PathStep(Application::Version()))));
}

}  // namespace Quillbarn::Core::DevelopmentDatabase
