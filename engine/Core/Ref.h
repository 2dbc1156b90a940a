#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Engine {

/// Thrown by using a Ref that is empty or whose target is gone.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one lifetime. A slot is reused only under a new generation, so a stale handle never matches.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    friend bool operator==(Handle, Handle) = default;

private:
    friend class Tracked;
    /// Slot 0 never matches the empty handle; under generation 1 it is the lifetime that never ends.
    static const std::uint32_t* generations;
};

/// Base of whatever a Ref can point to or that can own subscriptions, routines and tweens. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle Lifetime() const { return handle; }

protected:
    /// Ends the lifetime ahead of the destructor, so that nothing reaches a half-destroyed object.
    void Expire();

private:
    Handle handle;
};

/// Whose lifetime a subscription, routine or tween shares: pass `this`, or `Forever` from code without an object.
struct Owner {
    Owner(const Tracked* tracked) : lifetime(tracked ? tracked->Lifetime() : Handle()) {}
    Owner(const Tracked& tracked) : lifetime(tracked.Lifetime()) {}
    constexpr explicit Owner(Handle lifetime = {}) : lifetime(lifetime) {}

    bool IsAlive() const { return lifetime.IsAlive(); }
    friend bool operator==(Owner, Owner) = default;

    Handle lifetime;
};

inline constexpr Owner Forever{Handle{0, 1}};

[[noreturn]] void ThrowMissingReference(bool wasSet);

/// A pointer that knows when its target is gone: it then tests false, equals nullptr, and throws when used.
/// `T` may be incomplete, and may be an interface that the target implements beside Tracked.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), handle(target ? LifetimeOf(*target) : Handle()) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.Lifetime()) {}

    /// Null when empty or gone. For use within the current call: never store it.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    Handle Lifetime() const { return handle; }

    explicit operator bool() const { return handle.IsAlive(); }
    operator Owner() const { return Owner(handle); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowMissingReference(handle != Handle());
        return *pointer;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    static Handle LifetimeOf(U& target) {
        if constexpr (std::derived_from<U, Tracked>) {
            return target.Lifetime();
        } else {
            return dynamic_cast<const Tracked&>(target).Lifetime();
        }
    }

    T* pointer = nullptr;
    Handle handle;
};

}  // namespace Engine
