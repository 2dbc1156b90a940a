/*
 * Runs the UI's input and layout steps; canvases are fitted before the flush, which then sees
 * their new size.
 */
#include "engine/UI/UI.h"

#include "engine/Core/Global.h"
#include "engine/UI/Canvases.h"
#include "engine/UI/Layout/Layout.h"
#include "engine/UI/Pointer/PointerRouter.h"

namespace Engine::UI {

void HandleInput() {
    Global<PointerRouter>().Step();
}

void UpdateLayout() {
    Global<Canvases>().FitScreen();
    Layout::Flush();
}

}  // namespace Engine::UI
