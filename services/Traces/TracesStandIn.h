/*
 * Declares the local trace service, with a public switch that makes `NewTrace` throw when it is
 * off.
 */
#pragma once

#include "services/StandIn.h"
#include "services/Traces/Traces.h"

namespace Services {

class TracesStandIn : public Traces, public StandIn {
public:
    bool available = true;

    TracesStandIn();

    std::unique_ptr<Trace> NewTrace(std::string_view name) override;
};

}  // namespace Services
