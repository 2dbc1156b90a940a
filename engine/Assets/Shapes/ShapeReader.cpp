#include "engine/Assets/Shapes/ShapeReader.h"

#include <algorithm>

#include "engine/Assets/Palette.h"
#include "engine/Assets/Shapes/Polygon.h"
#include "engine/Core/Fields.h"

namespace Engine {
namespace {

using Pattern = Shapes::Paving::Pattern;

constexpr float MostStones = 200'000;

/// A part, and the member that names its primitive.
struct Source {
    const FieldReader& part;
    const FieldReader& shape;
    const std::vector<Tone>& tones;
    Palette& palette;

    FieldReader Need(const std::string& key) const {
        const auto member = part.Find(key);
        if (!member) shape.Fail("needs \"" + key + "\"");
        return *member;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const auto member = part.Find(key)) member->Read(fallback);
        return fallback;
    }
};

float Length(const FieldReader& in) {
    const float value = in.As<float>();
    if (!(value > 0.f)) in.Fail("must be above 0");
    return value;
}

/// One number serves for every axis.
template <class Vector>
Vector Lengths(const FieldReader& in) {
    if (in.IsNumber()) return Vector(Length(in));
    Vector lengths = in.As<Vector>();
    for (std::size_t axis = 0; axis < static_cast<std::size_t>(Vector::length()); ++axis) {
        if (axis >= in.ElementCount()) in.Fail("has too few numbers");
        Length(in.Element(axis));
    }
    return lengths;
}

Shapes::Points Path(const FieldReader& in) {
    if (in.ElementCount() < 2) in.Fail("needs at least two points");
    return in.As<Shapes::Points>();
}

/// [width, depth] around the origin, or points in either direction.
Shapes::Points Outline(const FieldReader& in, const Source& source) {
    Shapes::Points outline;
    if (in.ElementCount() == 2 && in.Element(0).IsNumber()) {
        const Vec2 half = Lengths<Vec2>(in) * 0.5f;
        outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else {
        in.Read(outline);
    }
    if (Polygon::Area(outline) == 0.f) in.Fail("encloses nothing");
    if (Polygon::Area(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    const auto smooth = source.part.Find("smooth");
    return Polygon::Smooth(std::move(outline), smooth ? static_cast<int>(smooth->Integer(0, 4)) : 0);
}

/// Start and sweep.
Vec2 Arc(const Source& in) {
    const Vec2 arc = in.Get("arc", Vec2(0.f, 360.f));
    if (!(arc.y > 0.f && arc.y <= 360.f)) in.Need("arc").Fail("must sweep more than 0 and at most 360 degrees");
    return arc;
}

Primitive ReadSphere(const Source& in) {
    const auto cap = in.part.Find("cap");
    return Shapes::Sphere{Lengths<Vec3>(in.shape), cap ? std::min(Length(*cap), 180.f) : 180.f};
}

Primitive ReadBox(const Source& in) {
    return Shapes::Box{Lengths<Vec3>(in.shape), in.Get("round", 0.f)};
}

Primitive ReadCapsule(const Source& in) {
    Shapes::Capsule capsule{Length(in.shape), in.Need("from").As<Vec3>(), in.Need("to").As<Vec3>()};
    if (capsule.from == capsule.to) in.shape.Fail("its two ends are the same");
    return capsule;
}

Primitive ReadCylinder(const Source& in) {
    const Vec2 radius = in.shape.IsNumber() ? Vec2(Length(in.shape)) : in.shape.As<Vec2>();
    if (radius.x < 0.f || radius.y < 0.f || radius == Vec2(0.f)) in.shape.Fail("needs a radius above 0 and none below");
    const float half = Length(in.Need("height")) * 0.5f;
    return Shapes::Lathe{{{0.f, -half}, {radius.x, -half}, {radius.y, half}, {0.f, half}}, Arc(in).x, Arc(in).y};
}

Primitive ReadLathe(const Source& in) {
    Shapes::Points profile = Path(in.shape);
    if (Polygon::Corners(profile).first.x < 0.f) in.shape.Fail("a radius is below 0");
    return Shapes::Lathe{std::move(profile), Arc(in).x, Arc(in).y};
}

Primitive ReadTorus(const Source& in) {
    const Vec2 radii = Lengths<Vec2>(in.shape);
    return Shapes::Torus{radii.x, radii.y, Arc(in).x, Arc(in).y};
}

Primitive ReadPrism(const Source& in) {
    const auto bevel = in.part.Find("bevel");
    return Shapes::Prism{Outline(in.shape, in), Length(in.Need("depth")), bevel ? Length(*bevel) : 0.f};
}

Primitive ReadFlat(const Source& in) {
    return Shapes::Flat{Outline(in.shape, in)};
}

Primitive ReadPaving(const Source& in, Pattern pattern, Vec2 pitch, float gap) {
    if (const auto given = in.part.Find("pitch")) {
        pitch = given->IsNumber() ? pitch * (Length(*given) / pitch.x) : Lengths<Vec2>(*given);
    }
    Shapes::Points outline = Outline(in.shape, in);
    const auto [low, high] = Polygon::Corners(outline);
    const Vec2 stones = (glm::max(high, Vec2(0.f)) - glm::min(low, Vec2(0.f))) / pitch + 1.f;
    if (stones.x * stones.y > MostStones) in.shape.Fail("would take too many stones");
    return Shapes::Paving{
        pattern, std::move(outline), pitch, in.Get("gap", gap), in.tones, in.palette.Tones(in.Need("grout"))[0]};
}

Primitive ReadKerb(const Source& in) {
    const auto stone = in.part.Find("stone");
    return Shapes::Kerb{Path(in.shape), stone ? Lengths<Vec3>(*stone) : Vec3(0.36f, 0.09f, 0.9f), in.tones};
}

Primitive ReadPond(const Source& in) {
    Shapes::Pond pond{Outline(in.shape, in), in.Get("bands", std::vector{0.45f, 0.16f, 0.5f, 0.8f}), in.tones};
    if (pond.tones.size() <= pond.bands.size()) in.shape.Fail("needs a colour for each band and one for the middle");
    return pond;
}

struct Kind {
    std::string_view key;
    std::array<std::string_view, 4> options;
    Primitive (*read)(const Source&);
};

constexpr std::array<std::string_view, 4> PavingOptions{"grout", "pitch", "gap", "smooth"};

constexpr Kind Kinds[] = {
    {"sphere", {"cap"}, ReadSphere},
    {"box", {"round"}, ReadBox},
    {"capsule", {"from", "to"}, ReadCapsule},
    {"cylinder", {"height", "arc"}, ReadCylinder},
    {"lathe", {"arc"}, ReadLathe},
    {"torus", {"arc"}, ReadTorus},
    {"prism", {"depth", "bevel", "smooth"}, ReadPrism},
    {"flat", {"smooth"}, ReadFlat},
    {"honeycomb", PavingOptions,
     [](const Source& in) { return ReadPaving(in, Pattern::Honeycomb, {0.73f, 0.632f}, 0.04f); }},
    {"bricks", PavingOptions, [](const Source& in) { return ReadPaving(in, Pattern::Bricks, {0.9f, 0.48f}, 0.04f); }},
    {"tiles", PavingOptions, [](const Source& in) { return ReadPaving(in, Pattern::Tiles, {0.6f, 0.6f}, 0.02f); }},
    {"planks", PavingOptions, [](const Source& in) { return ReadPaving(in, Pattern::Planks, {2.4f, 0.38f}, 0.03f); }},
    {"kerb", {"stone"}, ReadKerb},
    {"pond", {"bands", "smooth"}, ReadPond},
};

const Kind* KindOf(const FieldReader& part) {
    const auto found =
        std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& kind) { return part.Find(kind.key); });
    return found == std::end(Kinds) ? nullptr : found;
}

}  // namespace

std::optional<Primitive> ReadShape(const FieldReader& part, const std::vector<Tone>& tones, Palette& palette) {
    const Kind* kind = KindOf(part);
    if (!kind) return std::nullopt;
    return kind->read({part, *part.Find(kind->key), tones, palette});
}

bool IsShapeKey(const FieldReader& part, std::string_view key) {
    const Kind* kind = KindOf(part);
    return kind && !key.empty() &&
           (key == kind->key || std::count(kind->options.begin(), kind->options.end(), key) > 0);
}

bool IsGround(const Primitive& shape) {
    return std::holds_alternative<Shapes::Flat>(shape) || std::holds_alternative<Shapes::Paving>(shape) ||
           std::holds_alternative<Shapes::Pond>(shape) || std::holds_alternative<Shapes::Kerb>(shape);
}

}  // namespace Engine
