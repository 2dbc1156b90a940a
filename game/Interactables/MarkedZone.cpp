/*
 * Paints the mark solid green on entering and faint white on leaving.
 */
#include "game/Interactables/MarkedZone.h"

using namespace Engine;

void MarkedZone::OnPlayerEnter() {
    indicator->SetColor({0, 1, 0, 1});
}

void MarkedZone::OnPlayerExit() {
    indicator->SetColor(Colors::White.WithAlpha(0.3f));
}
