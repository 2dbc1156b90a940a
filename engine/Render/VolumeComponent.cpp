/*
 * Resets and blends a component's parameters together, and keeps enabled components in the roster
 * that VolumeStack::Update walks.
 */
#include "engine/Render/VolumeComponent.h"

#include "engine/Scene/Roster.h"

namespace Engine {

void VolumeComponent::ResetParameters() {
    for (VolumeParameterBase* parameter : parameters) parameter->Reset();
}

void VolumeComponent::BlendTowards(const VolumeComponent& other, float weight) {
    // Pairs by index: members join the list in declaration order, so two objects of one kind line
    // up.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const VolumeParameterBase& source = *other.parameters.at(i);
        if (source.overrideState) parameters[i]->BlendTowards(source, weight);
    }
}

void VolumeComponent::OnEnable() {
    Roster<VolumeComponent>::Join(*this);
}

void VolumeComponent::OnDisable() {
    Roster<VolumeComponent>::Leave(*this);
}

}  // namespace Engine
