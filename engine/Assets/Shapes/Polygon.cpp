#include "engine/Assets/Shapes/Polygon.h"

#include <algorithm>
#include <numeric>

namespace Engine::Polygon {
namespace {

constexpr float Sliver = 1e-7f;

/// Positive when `point` lies to the left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

Vec2 LeftOf(Vec2 edge) {
    const float length = glm::length(edge);
    return length > 0.f ? Vec2(-edge.y, edge.x) / length : Vec2(0.f);
}

bool IsEar(const Points& outline, const std::vector<int>& left, Vec2 a, Vec2 b, Vec2 c) {
    if (Side(a, b, c) < -Sliver) return false;
    if (Side(a, b, c) <= Sliver) return true;
    return std::none_of(left.begin(), left.end(), [&](int index) {
        const Vec2& p = outline[index];
        return p != a && p != b && p != c && Side(a, b, p) >= 0.f && Side(b, c, p) >= 0.f && Side(c, a, p) >= 0.f;
    });
}

}  // namespace

float Area(const Points& outline) {
    float twice = 0.f;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Side(outline[0], outline[i - 1], outline[i]);
    return twice * 0.5f;
}

std::pair<Vec2, Vec2> Corners(const Points& points) {
    Vec2 low = points.at(0);
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

Points Inset(const Points& outline, float distance) {
    constexpr float SharpestMitre = 0.5f;
    const std::size_t count = outline.size();
    Points inset(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = LeftOf(outline[(i + 1) % count] - outline[i]);
        inset[i] = outline[i] + (before + after) * distance / std::max(1.f + glm::dot(before, after), SharpestMitre);
    }
    return inset;
}

Points Smooth(Points outline, int times) {
    for (; times > 0; --times) {
        Points cut;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2& next = outline[(i + 1) % outline.size()];
            cut.push_back(glm::mix(outline[i], next, 0.25f));
            cut.push_back(glm::mix(outline[i], next, 0.75f));
        }
        outline = std::move(cut);
    }
    return outline;
}

Points Clip(Points outline, const Points& window) {
    for (std::size_t edge = 0; edge < window.size(); ++edge) {
        const Vec2& a = window[edge];
        const Vec2& b = window[(edge + 1) % window.size()];
        Points kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2& next = outline[(i + 1) % outline.size()];
            const float here = Side(a, b, outline[i]);
            const float there = Side(a, b, next);
            if (here >= 0.f) kept.push_back(outline[i]);
            if (here * there < 0.f) kept.push_back(glm::mix(outline[i], next, here / (here - there)));
        }
        outline = std::move(kept);
    }
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const Points& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    for (std::size_t tried = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::array corner{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2& a = outline[corner[0]];
        const Vec2& b = outline[corner[1]];
        const Vec2& c = outline[corner[2]];
        // An outline that folds over itself may have no ear: after a full round, any corner goes.
        if (!IsEar(outline, left, a, b, c) && ++tried <= left.size()) continue;
        if (Side(a, b, c) > Sliver) triangles.push_back(corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        tried = 0;
    }
    return triangles;
}

}  // namespace Engine::Polygon
