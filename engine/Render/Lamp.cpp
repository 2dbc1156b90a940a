/*
 * Lists each Lamp in the roster for as long as it is enabled.
 */
#include "engine/Render/Lamp.h"

#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(Lamp)

void Lamp::OnEnable() {
    Roster<Lamp>::Join(*this);
}

void Lamp::OnDisable() {
    Roster<Lamp>::Leave(*this);
}

}  // namespace Engine
