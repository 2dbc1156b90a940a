/*
 * Applies the number routines of MathUtil to whole vectors and passes curves on to the engine.
 * Divide and Remainder choose by component type: integers go through DivRem, which tolerates a
 * zero divisor, while floats follow the ordinary floating-point rules.
 */
#pragma once

#include "framework/Util/MathUtil.h"

/// Operations on vectors of floats and of integers, one component at a time.
namespace Quillbarn::Util::VectorExtensions {

template <int Size, class T>
using Vector = glm::vec<Size, T>;

using MathUtil::SqrDistance;

template <int Size>
Vector<Size, float> Multiply(Vector<Size, float> a, Vector<Size, float> b) {
    return a * b;
}

/// Cut towards zero. A zero divisor gives 0 and leaves the dividend over.
template <int Size>
Vector<Size, int> DivRem(Vector<Size, int> a, Vector<Size, int> b, Vector<Size, int>& remainder) {
    // Each component has its own divisor: (-7, 5) by (2, 0) gives (-3, 0) and leaves (-1, 5).
    for (int i = 0; i < Size; ++i) a[i] = MathUtil::DivRem(a[i], b[i], remainder[i]);
    return a;
}

template <int Size, class T>
Vector<Size, T> Divide(Vector<Size, T> a, Vector<Size, T> b) {
    if constexpr (std::is_integral_v<T>) {
        Vector<Size, T> remainder;
        // The remainder is dropped; going through DivRem keeps a zero divisor from being undefined
        // behaviour.
        return DivRem(a, b, remainder);
    } else {
        return a / b;
    }
}

/// With the sign of `a`.
template <int Size, class T>
Vector<Size, T> Remainder(Vector<Size, T> a, Vector<Size, T> b) {
    if constexpr (std::is_integral_v<T>) {
        // `a` may be both dividend and result, because DivRem takes its dividend by value.
        DivRem(a, b, a);
    } else {
        // fmod(-7.5, 2) is -1.5, and a zero divisor gives NaN.
        for (int i = 0; i < Size; ++i) a[i] = std::fmod(a[i], b[i]);
    }
    return a;
}

template <class Point>
Point CalcBezier(Point p0, Point p1, Point p2, float t) {
    return Engine::Bezier(p0, p1, p2, t);
}

template <class Point>
Point CalcBezier(Point p0, Point p1, Point p2, Point p3, float t) {
    return Engine::Bezier(p0, p1, p2, p3, t);
}

template <int Size>
Vector<Size, float> Clamp(Vector<Size, float> value, Vector<Size, float> min, Vector<Size, float> max) {
    // The bounds may differ from axis to axis. Where a minimum lies above its maximum, the minimum
    // wins.
    for (int i = 0; i < Size; ++i) value[i] = MathUtil::Clamp(value[i], min[i], max[i]);
    return value;
}

template <int Size>
Vector<Size, float> Clamp01(Vector<Size, float> value) {
    return Clamp(value, Vector<Size, float>(0), Vector<Size, float>(1));
}

using Engine::Lerp;

}  // namespace Quillbarn::Util::VectorExtensions
