/*
 * Keeps the roster of enabled Lighting components and answers with a copy of the last one's
 * daylight, or the defaults when it is empty.
 */
#include "engine/Render/Lighting.h"

#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(Lighting)

Daylight Lighting::Current() {
    const auto& all = Roster<Lighting>::All();
    return all.empty() ? Daylight() : static_cast<const Daylight&>(*all.back());
}

void Lighting::OnEnable() {
    Roster<Lighting>::Join(*this);
}

void Lighting::OnDisable() {
    Roster<Lighting>::Leave(*this);
}

}  // namespace Engine
