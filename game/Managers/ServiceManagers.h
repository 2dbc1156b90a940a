#pragma once

#include "game/Common/SingletonBase.h"

// The framework starts these services itself; their scene managers only hold their places.
class FacebookManager : public SingletonBase<FacebookManager> {};
class GameAnalyticsManager : public SingletonBase<GameAnalyticsManager> {};
