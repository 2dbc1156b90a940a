/*
 * Keeps enabled Highlight components in their roster, joining on enable and leaving on disable.
 */
#include "engine/Render/Highlight.h"

#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(Highlight)

void Highlight::OnEnable() {
    Roster<Highlight>::Join(*this);
}

void Highlight::OnDisable() {
    Roster<Highlight>::Leave(*this);
}

}  // namespace Engine
