#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Quillbarn::Core::AnalyticsV2::Delegator {

/// Reports the events of one kind to one outside service.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;

    /// Registers the handlers, unless that has been done.
    virtual void Init() = 0;
    /// Drops the handlers: until the next `Init` events go nowhere.
    virtual void Release() = 0;
};

/// Hands each event of one kind to its handlers, which implement `T`, in the order of their registration.
/// An error in a handler skips the rest and reaches the caller.
template <class T>
class EventDelegator : public IEventDelegator {
public:
    void Init() override {
        if (_handlers) return;
        _handlers.emplace();
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
        TryAddByteBrew();
    }

    void Release() override { _handlers.reset(); }

protected:
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    template <class Handler>
    void Add() {
        if (_handlers) _handlers->push_back(std::make_unique<Handler>());
    }

    template <class Operation, class... Arguments>
    void Dispatch(Operation operation, const Arguments&... arguments) {
        if (!_handlers) return;
        for (const std::unique_ptr<T>& handler : *_handlers) (*handler.*operation)(arguments...);
    }

private:
    std::optional<std::vector<std::unique_ptr<T>>> _handlers;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
