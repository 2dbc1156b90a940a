/*
 * Sends a custom event to Firebase and then to ByteBrew, each handler turning the three typed
 * lists into its service's own parameters. Firebase keeps the types of the values and refuses a
 * repeated name, while ByteBrew gets every value as text, on top of the user properties. An error
 * thrown in the Firebase handler ends the dispatch, so ByteBrew doesn't get that event either.
 */
#include "framework/Core/AnalyticsV2/Delegator/CustomEventDelegator.h"

#include <stdexcept>

#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"
#include "framework/Core/AnalyticsV2/UserProperties.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

namespace FirebaseHelper = Handlers::FirebaseHelper;

class CustomEventHandler_Firebase : public ICustomEventHandler {
    static constexpr std::string_view ClassName = "CustomEventHandler_Firebase";

    void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) override {
        Log("Begin.  eventName: " + eventName);
        // Until Firebase is ready the event is dropped for this service, not queued. The return is
        // a normal one, so ByteBrew still has its turn.
        if (!FirebaseHelper::IsReady()) return Log("Stop. not inited firebase. eventName: " + eventName);

        EventParameters parameters;
        // The whole list is gathered before `LogEvent`, so a repeated name stops the event before
        // any of it is sent.
        params.ForEach([&](const auto& param) { TryAppend(parameters, param); });
        FirebaseHelper::LogEvent(eventName, parameters);
        Log("End");
    }

    template <class T>
    static void TryAppend(EventParameters& parameters, const CustomEventParam<T>& param) {
        // Numbers have no `empty`, hence the compile-time branch. An empty text leaves before the
        // name check, so it is neither sent nor counted as a use of its name.
        if constexpr (std::same_as<T, std::string>) {
            if (param.Value.empty()) return;
        }
        // Checked first because the assignment below would replace the earlier value unnoticed: a
        // text "level" followed by an integer "level" throws.
        if (parameters.Contains(param.Name)) {
            throw std::invalid_argument("A custom event has two parameters named " + param.Name);
        }
        parameters[param.Name] = param.Value;
        DebugLogger::Log(ClassName, "TryAppend", "name: {0},  value: {1}", param.Name, param.Value);
    }

    static void Log(std::string_view text) { DebugLogger::Log(ClassName, "SendCustomEvent", text); }
};

class CustomEventHandler_ByteBrew : public ICustomEventHandler {
    void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) override {
        Services::LiveAnalytics::Parameters parameters;
        // User properties go in first, so a parameter with the same name replaces the property for
        // this event.
        AnalyticsSender::TryAppendUserPropertiesTo(parameters);
        params.ForEach([&](const auto& param) { parameters[param.Name] = Engine::Text::Of(param.Value); });
        Services::Get<Services::LiveAnalytics>().SendCustomEvent(eventName, parameters);
    }
};

}  // namespace

void CustomEventDelegator::Send(const std::string& eventName, const std::vector<CustomEventStringParam>& stringParams,
                                const std::vector<CustomEventLongParam>& longParams,
                                const std::vector<CustomEventDoubleParam>& doubleParams) {
    Dispatch(&ICustomEventHandler::SendCustomEvent, eventName,
             CustomEventParams{stringParams, longParams, doubleParams});
}

void CustomEventDelegator::TryAddFirebaseHandler() {
    Add<CustomEventHandler_Firebase>();
}

void CustomEventDelegator::TryAddByteBrew() {
    Add<CustomEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
