#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Enum.h"

namespace Services {

enum class DependencyStatus { Available, Unavailable };
ENGINE_ENUM(DependencyStatus, Available, Unavailable)

/// Asks the platform whether it has what the event-analytics service needs.
class DependencyCheck {
public:
    static std::unique_ptr<DependencyCheck> MakeStandIn();
    virtual ~DependencyCheck() = default;

    /// The answer may come on any thread, or never.
    virtual void Check(std::function<void(DependencyStatus)> answer) = 0;
};

}  // namespace Services
