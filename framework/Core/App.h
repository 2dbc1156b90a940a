#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Platform/SystemLanguage.h"
#include "engine/Scene/Component.h"

namespace Quillbarn::Core {

/// The application object. It sits in the first scene and lives across all later ones: it brings the services up,
/// one to a frame, passes errors on, and follows the app's pauses. A second one removes itself.
class App : public Engine::Component {
public:
    /// The number is the short side in pixels.
    enum class ResolutionType { Native, _540, _720, _900, _1080 };

    static constexpr Engine::SystemLanguage DEFAULT_LAN = Engine::SystemLanguage::English;

    /// Whether start-up has run its course, whatever its steps achieved.
    static bool IsInitialized();
    /// Whether the event-analytics service has what it needs.
    static bool IsInitedFirebase();

    /// The framework's language, kept in the preferences.
    static Engine::SystemLanguage Language();
    static void SetLanguage(Engine::SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    /// Raised each time that a refresh has changed a remote-configuration value.
    static Engine::Event<>& OnChangedRemoteConfig();

    /// Routines for modules that have no scene object. They run on across scene loads.
    static Engine::RoutineHandle Coroutine(Engine::Routine routine);
    static void CancelCoroutine(Engine::RoutineHandle handle);
    /// Stops the routine in the slot and puts the new one, or none, in its place.
    static void SwapCoroutine(Engine::RoutineHandle& slot, std::optional<Engine::Routine> routine);
    static void ReleaseCoroutine(Engine::RoutineHandle& slot);

    /// Keeps the screen's shape. A screen that is smaller than asked keeps its size.
    static void SetResolution(ResolutionType type);
    static void SetResolution(int shortSide);
    static void SetResolutionNative();

    /// Makes the app object active again and keeps it across scene loads.
    static void RegistDontDestroy();

    /// The app's version text.
    std::string AppFootTail() const;

    void LogMessageReceiver(std::string_view message, std::string_view stack, Engine::LogLevel kind);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

    void InitErrorSender();
    void Resume();
    Engine::Routine Start();
    void CheckVersion() const;

    bool _isInitialized = false;
    Engine::DateTime _pausedTime;
};

}  // namespace Quillbarn::Core
