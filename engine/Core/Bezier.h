#pragma once

// Points of Bezier curves, for numbers and vectors. `t` is not held to 0..1.
namespace Engine {

template <class T>
T Bezier(const T& start, const T& handle, const T& end, float t) {
    const float u = 1 - t;
    return start * (u * u) + handle * (2 * u * t) + end * (t * t);
}

template <class T>
T Bezier(const T& start, const T& first, const T& second, const T& end, float t) {
    return Bezier(start, first, second, t) * (1 - t) + Bezier(first, second, end, t) * t;
}

}  // namespace Engine
