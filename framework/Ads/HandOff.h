#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace Quillbarn::Ads {

/// Keeps an ad network's answer until the frame step passes it on, so that game code never runs inside the network's.
template <class Result>
class HandOff {
public:
    using Callback = std::function<void(Result)>;

    /// Stores the caller's callback in place of any earlier one, and returns the callback for the network. That one
    /// only records, and only while this request is the latest and unanswered.
    Callback Expect(Callback callback) {
        _callback = std::move(callback);
        _callbackResult.reset();
        return [this, expected = ++request](Result result) {
            if (request != expected) return;
            _callbackResult = result;
            ++request;
        };
    }

    /// The answer that waits to be passed on.
    std::optional<Result> Recorded() const { return _callbackResult; }

    /// The callback may make a new request.
    void PassOn() {
        const std::optional<Result> result = std::exchange(_callbackResult, std::nullopt);
        if (!result) return;
        if (const Callback callback = std::exchange(_callback, nullptr)) callback(*result);
    }

private:
    Callback _callback;
    std::optional<Result> _callbackResult;
    unsigned request = 0;
};

}  // namespace Quillbarn::Ads
