#pragma once

#include <utility>

#include "engine/Core/Text.h"

namespace Quillbarn::Util {

/// A value that remembers whether it has changed since it was last confirmed.
template <class T>
class BufferedValue {
public:
    BufferedValue() = default;
    explicit BufferedValue(T value) : value(std::move(value)), changed(true) {}

    const T& Value() const { return value; }
    void SetValue(T next) {
        if (next == value) return;
        value = std::move(next);
        changed = true;
    }

    bool IsChanged() const { return changed; }
    const T& Confirm() {
        changed = false;
        return value;
    }

    std::string ToString() const { return Engine::Text::Format("{0}, {1}", value, changed); }

private:
    T value{};
    bool changed = false;
};

}  // namespace Quillbarn::Util
