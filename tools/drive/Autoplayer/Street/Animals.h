#pragma once

#include "tools/drive/Autoplayer/Street/Supplies.h"

// The supplies that must first be caught.
namespace Drive {

void FindFishing(const Pilot& pilot, std::vector<Supply>& supplies);
void FindCattle(const Pilot& pilot, std::vector<Supply>& supplies);
void FindHunting(const Pilot& pilot, std::vector<Supply>& supplies);

}  // namespace Drive
