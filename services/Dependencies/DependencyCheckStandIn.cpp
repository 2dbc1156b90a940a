/*
 * Journals the check, then turns the success flag of its answer into Available or Unavailable. The
 * caller's callback must not be empty.
 */
#include "services/Dependencies/DependencyCheckStandIn.h"

namespace Services {

std::unique_ptr<DependencyCheck> DependencyCheck::MakeStandIn() {
    return std::make_unique<DependencyCheckStandIn>();
}

void DependencyCheckStandIn::Check(std::function<void(DependencyStatus)> answer) {
    Note("Check");
    Answer("Check", [answer = std::move(answer)](bool succeeded) {
        answer(succeeded ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

}  // namespace Services
