#include "engine/UI/Canvases.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Render/DrawHooks.h"
#include "engine/UI/Drawing/Painter.h"

namespace Engine {

Canvases::Canvases() {
    DrawHooks& hooks = Global<DrawHooks>();
    hooks.OnTransparent.Subscribe(this, [this](const View& view) { StartedPainter().PaintWorld(inWorld, view); });
    hooks.OnOverlay.Subscribe(this, [this](glm::ivec2 size) { StartedPainter().PaintScreen(OnScreen(), size); });
}

Canvases::~Canvases() = default;

void Canvases::Add(Canvas& canvas) {
    (canvas.Space() == CanvasSpace::Screen ? onScreen : inWorld).emplace_back(canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(canvas.Space() == CanvasSpace::Screen ? onScreen : inWorld, &canvas);
}

const std::vector<Ref<Canvas>>& Canvases::OnScreen() {
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->SortingOrder(); };
    // An insertion sort: equal orders keep their places, and a sorted list costs next to nothing.
    for (auto next = onScreen.begin(); next != onScreen.end(); ++next) {
        std::rotate(std::ranges::upper_bound(onScreen.begin(), next, order(*next), {}, order), next, next + 1);
    }
    return onScreen;
}

// Listeners of a resized rectangle may enable and disable canvases.
void Canvases::FitScreen() {
    for (std::size_t i = 0; i < onScreen.size(); ++i) onScreen[i]->FitScreen();
}

Painter& Canvases::StartedPainter() {
    if (!painter) painter = std::make_unique<Painter>();
    return *painter;
}

}  // namespace Engine
