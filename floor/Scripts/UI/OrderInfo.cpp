/*
 * Keeps a bubble on the screen over one object, placing it anew each frame until HideInfo lets go
 * of that object.
 */
#include "floor/Scripts/UI/OrderInfo.h"

#include "engine/Core/Text.h"
#include "engine/UI/Label.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(OrderInfo)

void OrderInfo::OnFirstFrame() {
    // ShowInfo may have run before the first frame, and then its bubble must stay.
    if (!displayer) HideInfo();
}

void OrderInfo::OnLateFrame() {
    if (displayer) anchor.Place(Object(), displayer->Position() + displayOffset);
}

void OrderInfo::ShowInfo(Engine::Object& over, int amount) {
    displayer = over;
    Object().SetActive(true);
    iconImage->SetActive(amount > 0);
    amountText->SetText(amount > 0 ? Text::Of(amount) : "NO SEAT!");
}

void OrderInfo::HideInfo() {
    Object().SetActive(false);
    displayer = nullptr;
}

}  // namespace Pebblewick::Tinderfall
