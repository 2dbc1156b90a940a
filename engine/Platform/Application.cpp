/*
 * Gives access to the shared ApplicationState; only the name and identifier are fixed here. Quit
 * just raises a flag, so the code after the call still runs and the flag has to be polled.
 */
#include "engine/Platform/Application.h"

#include "engine/Core/Global.h"
#include "engine/Platform/ApplicationState.h"

namespace Engine::Application {

std::string_view ProductName() {
    return "Honeyrill";
}

std::string_view Identifier() {
    return "com.quillbarn.honeyrill";
}

const std::string& Version() {
    return Global<ApplicationState>().version;
}

bool IsDevelopment() {
    return Global<ApplicationState>().development;
}

bool IsPaused() {
    return Global<ApplicationState>().paused;
}

void Quit() {
    Global<ApplicationState>().quitRequested = true;
}

bool IsQuitRequested() {
    return Global<ApplicationState>().quitRequested;
}

}  // namespace Engine::Application
