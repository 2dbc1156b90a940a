/*
 * Holds just the component macro, since the accessors are inline.
 */
#include "game/Component/Waypoints.h"

ENGINE_COMPONENT(Waypoints)
