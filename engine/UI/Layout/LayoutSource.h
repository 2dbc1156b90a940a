#pragma once

namespace Engine {

/// Along one axis. A negative value leaves the matter to the object's other sources.
struct LayoutSizes {
    float min = 0.f;
    float preferred = 0.f;
    float flexible = -1.f;  ///< Its share of the room left over.
};

/// A component that tells layout how large its object would like to be.
class LayoutSource {
public:
    /// Axis 0 is the width and 1 the height; heights are asked for once widths are settled.
    virtual LayoutSizes Measure(int axis) = 0;
    /// Of an object's sources, the highest priority holds, and among equals the largest size.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

}  // namespace Engine
