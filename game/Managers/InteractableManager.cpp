/*
 * Only registers the component; its behaviour is inline in the class.
 */
#include "game/Managers/InteractableManager.h"

ENGINE_COMPONENT(InteractableManager)
