#pragma once

#include "engine/UI/Layout/LayoutSource.h"

namespace Engine {

class Object;

/// Runs layout groups and fitters, once a frame and only where something changed.
namespace Layout {

/// Says that the object's wishes or its children have changed.
void MarkDirty(Object& object);
/// Lays out the object and everything active below it at once.
void RebuildNow(Object& object);
/// Lays out all that is dirty. The frame calls this.
void Flush();

/// What the object's enabled sources ask for together; never negative.
LayoutSizes Measure(Object& object, int axis);

}  // namespace Layout

}  // namespace Engine
