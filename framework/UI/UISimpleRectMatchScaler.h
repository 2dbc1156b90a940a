#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::UI {

/// Scales its rectangle once, on its first frame, to the width or the height of its parent's.
class UISimpleRectMatchScaler : public Engine::Component {
public:
    /// `Expand` matches the side that overflows more.
    enum class EMatchMode { Width, Height, Expand };

private:
    void OnFirstFrame() override;
    void Complain(std::string_view problem) const;

    EMatchMode _matchMode = EMatchMode::Expand;
    ENGINE_FIELDS(UISimpleRectMatchScaler, Component, _matchMode)
};
ENGINE_ENUM(UISimpleRectMatchScaler::EMatchMode, Width, Height, Expand)

}  // namespace Quillbarn::UI
