#pragma once

#include <string_view>

#include "engine/Core/Color.h"
#include "engine/Core/FieldReader.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Coloring.h"

namespace Engine {

/// How a model is painted. A material is a value: a renderer has its own copy, which can change without touching
/// any other. In content it is a dye alone, `"#FF7FAE"`, or an object with any of
/// `{"dye": "#FF7FAE", "recolor": {"#F2503F": "#2E9BE8"}, "color": "#FFFFFF80", "_Speed": 1}`.
class Material : public Tracked {
public:
    Material() = default;
    Material(const Material& other) : Tracked(), values(other.values) {}
    Material& operator=(const Material& other) {
        values = other.values;
        return *this;
    }

    /// The main colour, which multiplies the whole model. With alpha below 1 the model is see-through.
    Color MainColor() const { return values.color; }
    void SetMainColor(Color color) { values.color = color; }

    const Engine::Coloring& Coloring() const { return values.coloring; }
    void SetDye(Color color);

    /// The one float property is "_Speed", a belt's metres a second. Any other name throws.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Metres that the belt has run by now, less whole stripes.
    float Flow() const;

private:
    friend struct Codec<Material>;

    struct Values {
        Color color;
        Engine::Coloring coloring;
        float speed = 1.f;
        double flowAtTimeZero = 0.;
    };

    Values values;
};

template <>
struct Codec<Material> {
    static void Read(const FieldReader& in, Material& material);
};

}  // namespace Engine
