#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Ref.h"

namespace Engine {

/// Names one listener of one event, for unsubscribing it alone.
enum class Subscription : std::uint32_t { None };

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    void Unsubscribe(Subscription subscription);
    /// Removes every listener of that owner.
    void Unsubscribe(Owner owner);
    void Clear();

protected:
    using Listener = std::function<void(const void* arguments)>;

    Subscription Add(Owner owner, Listener listener);
    void Call(const void* arguments) const;

private:
    struct List;
    std::shared_ptr<List> list;  // shared with a raise in progress, which may outlive the event
};

/// Calls its listeners in the order of subscription; a listener ends with its owner. While the event is raised, a
/// removed listener is not called any more and a new one waits for the next time. One that throws is logged.
template <class... Args>
class Event : public EventBase {
public:
    template <std::invocable<const Args&...> Function>
    Subscription Subscribe(Owner owner, Function function) {
        return Add(owner, [function = std::move(function)](const void* arguments) mutable {
            std::apply(function, *static_cast<const Arguments*>(arguments));
        });
    }

    /// The method takes the event's arguments, or none.
    template <class T, class Method, class Class>
    Subscription Subscribe(T* owner, Method Class::* method) {
        return Subscribe(Owner(owner), [owner, method]([[maybe_unused]] const Args&... args) {
            if constexpr (requires { (owner->*method)(args...); }) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        Call(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

}  // namespace Engine
