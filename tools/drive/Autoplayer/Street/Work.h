#pragma once

#include "tools/drive/Autoplayer/Pilot.h"

// How the autoplayer earns. Each job gives false when it has nothing to do.
namespace Drive {

/// Cooks at a cart or fetches a load of an ingredient, whichever brings more money for its time.
bool DoBestWork(Pilot& pilot);

/// Takes what the player carries to the storage.
bool StoreLoad(Pilot& pilot);
bool StoreFullLoad(Pilot& pilot);

}  // namespace Drive
