/*
 * Asks for a new layout when its overrides come into force or lapse.
 */
#include "engine/UI/Layout/LayoutElement.h"

#include "engine/UI/Layout/Layout.h"

namespace Engine {

ENGINE_COMPONENT(LayoutElement)

void LayoutElement::OnEnable() {
    Layout::MarkDirty(Object());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(Object());
}

}  // namespace Engine
