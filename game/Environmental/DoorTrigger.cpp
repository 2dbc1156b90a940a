/*
 * Registers a component without state or behaviour; its presence is the whole mark.
 */
#include "game/Environmental/DoorTrigger.h"

ENGINE_COMPONENT(DoorTrigger)
