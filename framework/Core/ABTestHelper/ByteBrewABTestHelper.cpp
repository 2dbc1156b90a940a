/*
 * Copies values from the remote-configuration service over the rows of the static RemoteConfig
 * table. Init() puts the service's template object into the scene and starts the service;
 * UpdateRemoveConfig() then fetches, and Merge() cleans each value and writes those that differ.
 * The table has to be loaded before an answer arrives, because Merge() changes existing rows and
 * adds none.
 */
#include "framework/Core/ABTestHelper/ByteBrewABTestHelper.h"

#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Object.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Util/LogPrinter/LogClassPrinter.h"
#include "framework/Util/Repository/Resource.h"
#include "services/RemoteConfiguration/RemoteConfiguration.h"
#include "services/Service.h"

namespace Quillbarn::Core::ABTestHelper::ByteBrewABTestHelper {

using namespace Engine;
using namespace Statics;

namespace {

constexpr std::string_view ServiceTemplate = "ByteBrew";
constexpr std::string_view UpdateCall = "ByteBrew.RemoteConfigsUpdated";

struct State {
    Util::LogClassPrinter _logPrinter{"ByteBrewABTestHelper", "#ee82ee"};
};

const Util::FuncLogPrinter& Printer(std::string_view funcName) {
    return Global<State>()._logPrinter.GetFuncPrinter(funcName);
}

Services::RemoteConfiguration& Service() {
    return Services::Get<Services::RemoteConfiguration>();
}

/// Keeps visible ASCII but for quotes, brackets, braces, the backslash and the bar.
std::string Cleaned(std::string value) {
    // For example, {"a b"} becomes ab. Bytes above '~' go too, so a text written wholly in Korean
    // comes out empty, and Merge() then keeps the shipped value.
    std::erase_if(value, [](unsigned char unit) {
        return unit <= ' ' || unit > '~' || std::string_view("\"'[]{}\\|").find(unit) != std::string_view::npos;
    });
    return value;
}

bool Merge(const Util::FuncLogPrinter& printer) {
    printer.Callback(UpdateCall);
    // These are pointers to the table's own rows, so the assignment below changes what other
    // readers of the table see.
    const std::vector<RemoteConfig*> rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        printer.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }
    bool isChanged = false;
    for (RemoteConfig* row : rows) {
        // The empty default stands for a key that the service does not know.
        const std::string fetched = Cleaned(Service().Value(row->key, ""));
        printer.Log(Text::Format("key: {0},  cur: {1},  new: {2}", row->key, row->value, fetched));
        // With "10" in the row, a fetched " 12 " is cleaned to "12", stored and counted as a
        // change, while "10" or an empty value leaves the row alone. A remote value therefore
        // cannot blank a row.
        if (fetched.empty() || fetched == row->value) continue;
        row->value = fetched;
        isChanged = true;
    }
    printer.End(Text::Format("isChanged: {0}", isChanged));
    return isChanged;
}

}  // namespace

void Init() {
    const Util::FuncLogPrinter& printer = Printer("Init");
    printer.Begin();
    if (!Templates::Exists(ServiceTemplate)) {
        return printer.Error("[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.");
    }
    const Object* original = Util::FindTemplate(ServiceTemplate);
    if (!original) return printer.Error("[ByteBrewABTestHelper.Init] ByteBrew 오브젝트 생성에 실패했습니다.");
    Instantiate(*original).SetKept(true);
    // Reached only with the object in the scene, since both failures above return first and leave
    // the service unstarted.
    Service().Start();
    printer.End(Text::Format("result: {0}", Service().IsStarted()));
}

bool IsInited() {
    return Service().IsReady();
}

void UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback) {
    const Util::FuncLogPrinter& printer = Printer("UpdateRemoveConfig");
    printer.Begin();
    printer.Call(UpdateCall);
    // The answer comes after this function has returned, so the callback is moved into the lambda.
    // The printer is held by reference and relies on the one in State to outlive the request.
    Service().Fetch([&printer, doneCallback = std::move(doneCallback)] {
        const bool isChanged = Merge(printer);
        // Called even when no row changed or the table is empty, with false, so a caller waiting
        // for the answer is not left hanging.
        if (doneCallback) doneCallback(isChanged);
    });
}

}  // namespace Quillbarn::Core::ABTestHelper::ByteBrewABTestHelper
