#pragma once

#include "engine/UI/Controls/Button.h"

namespace Quillbarn::UI {

/// Clicks as the finger comes down instead of as it lifts, at most twice a second.
class FastButton : public Engine::Button {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override {}

private:
    double sec = 0;  ///< The real time of the last press that clicked.
};

}  // namespace Quillbarn::UI
