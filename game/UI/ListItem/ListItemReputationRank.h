#pragma once

#include "engine/Scene/Component.h"

/// Marks a rank of the reputation panel.
class ListItemReputationRank : public Engine::Component {};
