/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "game/UI/ListItem/ListItemReputationRank.h"

ENGINE_COMPONENT(ListItemReputationRank)
