#pragma once

#include "tools/drive/Autoplayer/Pilot.h"

// How the autoplayer gets and spends a map's money. It saves for one thing at a time: the cheapest pad, or a useful
// stat that is well below that pad's price.
namespace Drive {

/// Buys what it saves for, if the money is there.
bool Shop(Pilot& pilot);

/// Empties a pile, if that is nearly full or if the piles together would pay for what it saves for.
bool CollectMoney(Pilot& pilot);

}  // namespace Drive
