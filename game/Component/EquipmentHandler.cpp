/*
 * Keeps one tool object active at a time. Requests for a tool pass through Switch, which remembers
 * the tool before, and ShowOnly, which sets each object by its index. Hiding them all leaves the
 * remembered tools as they were.
 */
#include "game/Component/EquipmentHandler.h"

ENGINE_COMPONENT(EquipmentHandler)

void EquipmentHandler::HideAllEquipment() {
    for (const auto& tool : equipmentList) tool->SetActive(false);
}

void EquipmentHandler::ForceShowDefaultEquipment() {
    forceShowDefaultEquipment = true;
    ShowDefaultEquipment();
}

void EquipmentHandler::EndForceShowDefaultEquipment() {
    forceShowDefaultEquipment = false;
    ShowOnly(previousEquipmentIndex);
}

void EquipmentHandler::Switch(Tool tool) {
    previousEquipmentIndex = std::exchange(currentEquipmentIndex, tool);
    ShowOnly(forceShowDefaultEquipment ? Default : tool);
}

void EquipmentHandler::ShowOnly(Tool tool) {
    for (int each = 0; each < ToolCount; ++each) equipmentList[each]->SetActive(each == tool);
}
