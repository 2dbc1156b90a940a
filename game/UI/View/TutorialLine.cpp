/*
 * Polls the label late in each frame, so whoever sets the text need not tell the plate.
 */
#include "game/UI/View/TutorialLine.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"

ENGINE_COMPONENT(TutorialLine)

void TutorialLine::OnLateFrame() {
    plate->SetEnabled(!text->Text().empty());
}
