#pragma once

#include "services/Dependencies/DependencyCheck.h"
#include "services/StandIn.h"

namespace Services {

class DependencyCheckStandIn : public DependencyCheck, public StandIn {
public:
    DependencyCheckStandIn() : StandIn("DependencyCheck") {}

    void Check(std::function<void(DependencyStatus)> answer) override;
};

}  // namespace Services
