#pragma once

#include <array>
#include <span>

#include <DetourPathCorridor.h>

#include "engine/Core/Math.h"

namespace Engine {

class NavMesh;

/// A way across the navigation mesh and a place on it. Private to this folder.
class Route {
public:
    /// How far from the mesh a start or a destination may lie.
    static constexpr float Reach = 6.f;

    Route();

    /// False when there is no ground near `from`. A destination that cannot be reached gives the
    /// way to the nearest place that can, and one out of `Reach` a way of no length.
    bool Plan(NavMesh& mesh, Vec3 from, Vec3 to);
    /// False when it must be planned again, above all because the mesh has changed.
    bool IsCurrent(const NavMesh& mesh) const;
    /// Goes `distance` along the way, turned aside by `veer` (see `Avoidance.h`) as far as the mesh allows.
    void Travel(NavMesh& mesh, float distance, float veer);

    Vec3 Position() const;
    Vec3 End() const;
    /// The next few turning points; none at the end.
    std::span<const Vec3> Corners() const { return {corners.data(), static_cast<size_t>(cornerCount)}; }
    /// On the ground plane, through `Corners()` and straight from there.
    float RemainingDistance() const;

private:
    void FindCorners(NavMesh& mesh);
    void CutCorners(NavMesh& mesh);

    static constexpr int MaxCorners = 5;

    dtPathCorridor corridor;
    std::array<Vec3, MaxCorners> corners{};
    int cornerCount = 0;
    float sinceShortcut = 0.f;  ///< Metres walked.
    unsigned meshVersion = 0;
    bool isAstray = false;
};

}  // namespace Engine
