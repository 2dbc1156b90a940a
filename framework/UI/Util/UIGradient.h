#pragma once

#include "engine/UI/MeshEffect.h"

namespace Quillbarn::UI::Util {

/// Tints the graphic on its object with a blend of two colours; a label, letter by letter. At angle 0 the blend runs
/// from `Color2` at the bottom to `Color1` at the top, and at 90 from left to right.
class UIGradient : public Engine::MeshEffect {
public:
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;

        Engine::Vec2 operator*(Engine::Vec2 p) const {
            return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
        }
    };

    static Engine::Vec2 RotationDir(float degrees);
    static Engine::Vec2 CompensateAspectRatio(const Engine::Rect& rect, Engine::Vec2 dir);
    /// Takes a point of a rectangle, which has an area, to a unit square that is turned by `dir`.
    static Matrix2x3 LocalPositionMatrix(const Engine::Rect& rect, Engine::Vec2 dir);

    Engine::Color Color1() const { return color1; }
    void SetColor1(Engine::Color value) { Set(value, color2); }
    Engine::Color Color2() const { return color2; }
    void SetColor2(Engine::Color value) { Set(color1, value); }
    float Angle() const { return angle; }
    void SetAngle(float degrees) { Set(degrees); }
    /// From -1 to 1: how far the blend is pushed towards `Color1`.
    float Pivot() const { return pivot; }
    void SetPivot(float value);

    void Set(float degrees);
    void Set(Engine::Color first, Engine::Color second) { Set(first, second, angle); }
    void Set(Engine::Color first, Engine::Color second, float degrees);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    Engine::Color color1;
    Engine::Color color2;
    float angle = 0;
    float pivot = 0;
    ENGINE_FIELDS(UIGradient, MeshEffect, color1, color2, angle, pivot)
};

}  // namespace Quillbarn::UI::Util
