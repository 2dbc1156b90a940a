/*
 * Looks up the object's rectangle on first use, at creation or before, and keeps it.
 */
#include "engine/UI/UIComponent.h"

namespace Engine {

UIRect& UIComponent::Rectangle() const {
    if (!rectangle) rectangle = UIRect::Of(Object());
    return *rectangle;
}

void UIComponent::OnCreate() {
    Rectangle();
}

}  // namespace Engine
