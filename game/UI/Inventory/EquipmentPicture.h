#pragma once

#include "game/Inventory/EquipmentItem.h"
#include "game/UI/Widgets.h"

/// The box in a grade's colour.
Engine::Asset<Engine::Sprite> GradeBox(EquipmentGrade grade);

/// Shows an item as every part of the inventory does: its picture in its grade's box, and "+1" or "+2" above the first
/// level.
void ShowEquipment(const EquipmentItem& item, Engine::Image& box, Engine::Image& picture, Engine::Label& level);
