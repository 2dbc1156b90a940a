/*
 * Applies isActive to the target at creation, and does nothing without a target.
 */
#include "game/UI/Components/OnAwakeEnableOtherObject.h"

ENGINE_COMPONENT(OnAwakeEnableOtherObject)

void OnAwakeEnableOtherObject::OnCreate() {
    if (targetObject) targetObject->SetActive(isActive);
}
