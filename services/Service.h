#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Global.h"

/// The game reaches each outside service through a narrow interface. An interface names its own fallback,
/// `static std::unique_ptr<Interface> MakeStandIn()`, so a program installs only the services that it has.
namespace Services {

template <class Interface>
struct Installed {
    std::unique_ptr<Interface> service;
};

/// What stands behind the interface: whatever was installed, else its stand-in. Lives as long as the runtime.
template <class Interface>
Interface& Get() {
    auto& service = Engine::Global<Installed<Interface>>().service;
    if (!service) service = Interface::MakeStandIn();
    return *service;
}

/// Puts a new `Implementation` behind the interface. Call it before the service's first use.
template <class Interface, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& implementation = *made;
    Engine::Global<Installed<Interface>>().service = std::move(made);
    return implementation;
}

}  // namespace Services
