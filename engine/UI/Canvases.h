#pragma once

#include <memory>
#include <vector>

#include "engine/UI/Canvas.h"

namespace Engine {

class Painter;

/// The enabled outermost canvases. Reach it through `Global<Canvases>()`.
class Canvases : public Tracked {
public:
    Canvases();
    ~Canvases() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// From back to front.
    const std::vector<Ref<Canvas>>& OnScreen();
    void FitScreen();

private:
    Painter& StartedPainter();

    std::vector<Ref<Canvas>> onScreen;
    std::vector<Ref<Canvas>> inWorld;
    std::unique_ptr<Painter> painter;
};

}  // namespace Engine
