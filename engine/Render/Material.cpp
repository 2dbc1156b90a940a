/*
 * Keeps a model's colours and its belt's motion, and reads them from content. Dye and swap colours
 * are packed into 24 bits without their alpha, while the main colour keeps it. The belt is never
 * stepped: `Flow` works out its phase from the clock, the speed and an offset that `SetFloat`
 * shifts at each change of speed.
 */
#include "engine/Render/Material.h"

#include <cmath>
#include <stdexcept>

#include "engine/Core/Codecs.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

constexpr std::string_view SpeedProperty = "_Speed";

std::uint32_t RgbOf(Color color) {
    return ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

void RequireProperty(std::string_view name) {
    if (name != SpeedProperty) throw std::invalid_argument("A material has no property " + std::string(name));
}

// Replaces the whole list, so reading twice does not pile swaps up. `Fail` must not return, since
// `from` is dereferenced right after it.
void ReadSwaps(const FieldReader& in, Coloring& coloring) {
    coloring.swaps.clear();
    for (std::size_t i = 0; i < in.MemberCount(); ++i) {
        const FieldReader swap = in.Member(i);
        const std::optional<Color> from = Color::Parse(swap.Key());
        if (!from) swap.Fail("is not a colour");
        coloring.swaps.emplace_back(RgbOf(*from), RgbOf(swap.As<Color>()));
    }
}

}  // namespace

void Material::SetDye(Color color) {
    values.coloring.dye = RgbOf(color);
}

float Material::GetFloat(std::string_view name) const {
    RequireProperty(name);
    return values.speed;
}

void Material::SetFloat(std::string_view name, float value) {
    RequireProperty(name);
    // The belt goes on from where it is.
    values.flowAtTimeZero += (values.speed - value) * Time::Now();
    // Set last, as the shift above needs the old speed. Going from 1 to 3 at time 10 shifts the
    // offset by -20, and 3 * 10 - 20 is still 10.
    values.speed = value;
}

float Material::Flow() const {
    return static_cast<float>(std::fmod(values.flowAtTimeZero + values.speed * Time::Now(), 1.));
}

void Codec<Material>::Read(const FieldReader& in, Material& material) {
    if (in.IsText()) return material.SetDye(in.As<Color>());
    for (std::size_t i = 0; i < in.MemberCount(); ++i) {
        const FieldReader member = in.Member(i);
        if (member.Key() == "dye") {
            material.SetDye(member.As<Color>());
        } else if (member.Key() == "recolor") {
            ReadSwaps(member, material.values.coloring);
        } else if (member.Key() == "color") {
            member.Read(material.values.color);
        } else if (member.Key() == SpeedProperty) {
            member.Read(material.values.speed);
        } else {
            member.Fail("is no field of a material");
        }
    }
}

}  // namespace Engine
