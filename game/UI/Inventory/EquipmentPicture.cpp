/*
 * Picks an item's sprites by building their resource paths from its type and grade, so the assets
 * must follow these name patterns.
 */
#include "game/UI/Inventory/EquipmentPicture.h"

#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

using namespace Engine;

Asset<Sprite> GradeBox(EquipmentGrade grade) {
    return Asset<Sprite>::Load(Text::Format("Sprite/Box_{0}", grade));
}

void ShowEquipment(const EquipmentItem& item, Image& box, Image& picture, Label& level) {
    box.SetSprite(GradeBox(item.Grade()));
    picture.SetSprite(
        Asset<Sprite>::Load(Text::Format("Sprite/{0}_{1:D2}", item.Type(), static_cast<int>(item.Grade()))));
    picture.Object().SetActive(true);
    // Levels count from 1, so level 3 reads "+2"; level 1 would read "+0" and is hidden instead.
    level.SetText(Text::Format("+{0}", item.Level() - 1));
    level.Object().SetActive(item.Level() > 1);
}
