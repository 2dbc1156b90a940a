/*
 * Collects the objects whose layout has changed and lays each out from the top down. MarkDirty
 * climbs through enabled groups to the outermost one and queues it once, and Flush takes the whole
 * queue and rebuilds its entries, pass after pass, until nothing new is marked or the passes run
 * out. Measure merges the wishes of one object's sources, which fitters and line layouts then turn
 * into sizes.
 */
#include "engine/UI/Layout/Layout.h"

#include <algorithm>
#include <climits>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/UI/Enabled.h"
#include "engine/UI/Layout/LayoutGroup.h"
#include "engine/UI/Layout/SizeFitter.h"

namespace Engine::Layout {

namespace {

/// Laying out resizes rectangles, which asks for another look; rules that never agree go on in the next frame.
constexpr int MostPasses = 8;

struct Queue {
    std::vector<Ref<Object>> waiting;
    std::vector<Ref<Object>> running;
};

bool IsArranged(const Object& object) {
    return FindEnabled<LayoutGroup>(object) || FindEnabled<SizeFitter>(object);
}

void Arrange(Object& object, int axis) {
    // The fitter goes first, so that the group on the same object arranges its members inside the
    // fitted size.
    if (const auto* fitter = FindEnabled<SizeFitter>(object)) {
        Vec2 size = fitter->Rectangle().Size();
        size[axis] = fitter->FittedSize(axis).value_or(size[axis]);
        fitter->Rectangle().SetSize(size);
    }
    auto* group = FindEnabled<LayoutGroup>(object);
    if (!group) return;
    group->Arrange(axis);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (Object& child = *object.Children()[i]; child.IsActive()) Arrange(child, axis);
    }
}

void Rebuild(Object& object) {
    // Widths are settled down the whole tree before any height, because a height can depend on a
    // width, as the row count of a grid does.
    Arrange(object, 0);
    Arrange(object, 1);
}

/// Keeps the wish of the highest priority, and among equals the largest.
struct Wish {
    std::pair<int, float> best{INT_MIN, 0.f};

    void Consider(int priority, float size) {
        // Pairs compare by priority and then by size: {1, 50} beats {0, 80}, which beats {0, 50}.
        // A negative size is skipped, so a source of lower priority can still decide.
        if (size >= 0.f) best = std::max(best, {priority, size});
    }
};

}  // namespace

void MarkDirty(Object& object) {
    Object* top = &object;
    while (top->Parent() && FindEnabled<LayoutGroup>(*top->Parent())) top = top->Parent();
    // With no group above it and neither group nor fitter of its own, the object has nothing to
    // run.
    if (top == &object && !IsArranged(object)) return;
    std::vector<Ref<Object>>& waiting = Global<Queue>().waiting;
    if (std::find(waiting.begin(), waiting.end(), top) == waiting.end()) waiting.emplace_back(top);
}

void RebuildNow(Object& object) {
    // Rebuild stops below a child that has no group, so the loop carries on to the groups further
    // down.
    Rebuild(object);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (Object& child = *object.Children()[i]; child.IsActive()) RebuildNow(child);
    }
}

void Flush() {
    Queue& queue = Global<Queue>();
    for (int pass = 0; pass < MostPasses && !queue.waiting.empty(); ++pass) {
        queue.running.clear();
        // Marks made while this pass runs land in the emptied list and wait for the next pass,
        // instead of growing the list being walked.
        queue.running.swap(queue.waiting);
        for (const Ref<Object>& object : queue.running) {
            if (object && object->IsActiveInScene()) Guarded("a layout", [&] { Rebuild(*object); });
        }
    }
}

LayoutSizes Measure(Object& object, int axis) {
    Wish min;
    Wish preferred;
    Wish flexible;
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Measure(axis);
        min.Consider(source.LayoutPriority(), sizes.min);
        preferred.Consider(source.LayoutPriority(), sizes.preferred);
        flexible.Consider(source.LayoutPriority(), sizes.flexible);
    });
    // The preferred size is raised to the minimum: 50 and 30 give 50 and 50. A wish that no source
    // voiced comes out as 0.
    return {min.best.second, std::max(min.best.second, preferred.best.second), flexible.best.second};
}

}  // namespace Engine::Layout
