/*
 * Registers two singleton components that add no behaviour of their own.
 */
#include "game/Managers/ServiceManagers.h"

ENGINE_COMPONENT(FacebookManager)
ENGINE_COMPONENT(GameAnalyticsManager)
