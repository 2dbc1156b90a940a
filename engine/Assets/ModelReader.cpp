/*
 * Flattens a model's tree of JSON records into a list of placed parts and a list of joints.
 * ReadRoot stacks a file on its bases and settles the colours, ReadPart works out the look and the
 * placements, and ReadCopy adds the joint, shape, included model and inner parts of each
 * placement, calling back into the first two. A Frame goes down by value, so a part changes only
 * what lies inside it. A Scope goes by reference, so later parts of the same model can find the
 * names of earlier ones.
 */
#include "engine/Assets/ModelReader.h"

#include <algorithm>
#include <map>
#include <span>

#include <glm/matrix.hpp>

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Assets/Palette.h"
#include "engine/Assets/Shapes/ShapeReader.h"
#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/Color.h"
#include "engine/Core/Fields.h"
#include "engine/Core/JsonTree.h"
#include "engine/Scene/Placement.h"

namespace Engine {

ENGINE_ENUM(Surface, Lit, Unlit, Water, Belt, Dyed)

namespace {

constexpr int DeepestNesting = 12;
constexpr std::size_t MostParts = 100'000;
constexpr float PropOutline = 0.75f;
constexpr float KerbOutline = 0.35f;

constexpr std::string_view PartKeys[] = {"color", "surface", "outline", "shadow", "detail", "sides", "faceted",
                                         "parts", "name",    "joint",   "pivot",  "on",     "model"};

/// Kept as an asset, because a file is the base or a part of many models.
struct ModelFile {
    ReadContext context;
    Json json;

    static ModelFile Load(const std::string& path) {
        // The reader's cache of shapes is keyed by the address of the JSON records, so a file must
        // stay in memory while a model is being read.
        NeverRelease(typeid(ModelFile));
        return {ReadContext(path), Assets::ReadJson(path)};
    }

    FieldReader Root() const { return {json, context}; }
};

/// What a part takes over from the one that it is in, or on.
struct Frame {
    Mat4 matrix{1.f};
    std::vector<Tone> tones{Vertex().color};
    std::size_t copy = 0;  ///< Of the nearest row, grid, ring or scatter; picks the tone.
    int joint = 0;
    Surface surface = Surface::Lit;
    // While this is empty, AddShape chooses by the kind of shape; the same goes for the shadow.
    std::optional<float> outline;
    std::optional<bool> shadow;
    // Multiplied on the way down: 0.5 inside a part with 2 gives 1.
    float detail = 1.f;
};

/// The names of one model and its bases.
struct Scope {
    Palette palette;
    std::map<std::string, Frame> frames;
    int depth = 0;
    bool makesJoints = true;  ///< A model that is just one part of another stands still.
};

/// A part as written: one record, or for a whole model its file and those of its bases, the last base first.
using Layers = std::span<const FieldReader>;

// Searches from the back, so the file itself wins over its bases, and a nearer base over a farther
// one.
std::optional<FieldReader> Find(Layers layers, std::string_view key) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (auto member = layer->Find(key)) return member;
    }
    return std::nullopt;
}

template <class T>
void ReadIfGiven(Layers layers, std::string_view key, T& value) {
    if (const auto member = Find(layers, key)) member->Read(value);
}

// Refuses unknown settings, so a misspelt one is reported instead of being ignored. "base" is
// accepted only at the root of a file, "colors" also beside "model".
void CheckKeys(const FieldReader& part, bool isRoot) {
    for (std::size_t i = 0; i < part.MemberCount(); ++i) {
        const FieldReader member = part.Member(i);
        const std::string_view key = member.Key();
        if (std::find(std::begin(PartKeys), std::end(PartKeys), key) != std::end(PartKeys)) continue;
        if (IsShapeKey(part, key) || IsPoseKey(key) || IsRepeatKey(key)) continue;
        if (key == "base" && isRoot) continue;
        if (key == "colors" && (isRoot || part.Find("model"))) continue;
        member.Fail("this part has no such setting");
    }
}

/// Unlike an object of a scene, a mirrored part is reflected in its own shape too.
Mat4 MatrixOf(const FieldReader& part, Pose pose) {
    if (pose.scale.x * pose.scale.y * pose.scale.z == 0.f) part.Fail("its scale cannot be 0");
    // The letter gives the axis: 'z' - 'x' is 2, so "z" flips the third scale. The determinant
    // turns negative with it, which is what NameIn looks for.
    if (pose.mirrored) pose.scale[part.Find("mirror")->Text()[0] - 'x'] *= -1.f;
    return Compose(pose.at, pose.turn, pose.scale);
}

// A colour, outline, shadow or surface replaces what was inherited, but detail multiplies it. With
// several layers only the topmost value of each setting counts.
void ReadLook(Layers layers, Frame& frame, Palette& palette) {
    if (const auto color = Find(layers, "color")) frame.tones = palette.Tones(*color);
    if (const auto outline = Find(layers, "outline")) frame.outline = outline->As<float>();
    if (const auto shadow = Find(layers, "shadow")) frame.shadow = shadow->Flag();
    ReadIfGiven(layers, "surface", frame.surface);
    if (const auto detail = Find(layers, "detail")) {
        frame.detail *= detail->As<float>();
        // Written as a negation so that NaN fails too.
        if (!(frame.detail > 0.f)) detail->Fail("must be above 0");
    }
}

/// The mirror image of "armR" is "armL".
std::string NameIn(const Frame& frame, std::string name) {
    // Two mirrors cancel out: the determinant is positive again and the name keeps its R.
    if (name.ends_with('R') && glm::determinant(frame.matrix) < 0.f) name.back() = 'L';
    return name;
}

class Reader {
public:
    // Starts with the root joint, so that index 0, the default of a Frame, is valid before any
    // joint is read.
    ModelContents contents{{}, {Joint{"root"}}};

    /// `includer` is the part that names this model, in the scope `outer`.
    void ReadRoot(const FieldReader& root, const Frame& frame, Scope scope, const FieldReader* includer, Scope* outer) {
        // Each base goes in at the front, so a file A on B on C ends up as C, B, A.
        std::vector<FieldReader> layers{root};
        while (const auto base = layers.front().Find("base")) {
            if (layers.size() > DeepestNesting) base->Fail("the model is its own base");
            layers.insert(layers.begin(), Open(*base));
        }
        for (const FieldReader& layer : layers) {
            CheckKeys(layer, true);
            // Runs from the farthest base to the file itself, so the file's colours replace those
            // of its bases. The includer's colours come after the loop and win over both.
            if (const auto colors = OwnColors(layer)) scope.palette.Define(*colors);
        }
        if (const auto colors = includer ? includer->Find("colors") : std::nullopt) {
            scope.palette.Override(*colors, outer->palette, frame.copy);
        }
        ReadPart(layers, frame, scope, true);
        // Has to follow ReadPart, because colours are marked as used while parts are read. Colours
        // of bases and of included models are not held to this.
        if (const auto colors = includer ? std::nullopt : OwnColors(root)) scope.palette.ExpectUsed(*colors);
    }

private:
    /// Beside "model", the colours are for that model.
    static std::optional<FieldReader> OwnColors(const FieldReader& root) {
        return root.Find("model") ? std::nullopt : root.Find("colors");
    }

    static FieldReader Open(const FieldReader& name) {
        const std::string path = "models/" + name.Text() + ".json";
        // Looked up before loading, so that the error points at the field with the wrong name.
        if (!CachedAsset(typeid(ModelFile), path) && !Assets::Locate(path)) name.Fail("there is no " + path);
        return Asset<ModelFile>::Load(path)->Root();
    }

    // Settles what all copies of a part share, then reads each copy. "on" swaps the whole
    // inherited frame, colours and joint included, for that of an earlier named part, so it must
    // come before the part's own look.
    void ReadPart(Layers layers, Frame frame, Scope& scope, bool isRoot) {
        if (const auto on = Find(layers, "on")) {
            const auto named = scope.frames.find(on->Text());
            if (named == scope.frames.end()) on->Fail("no earlier part has this name");
            frame = named->second;
        }
        ReadLook(layers, frame, scope.palette);
        // Kept apart because the loop overwrites the frame's matrix; otherwise each copy would be
        // placed relative to the one before.
        const Mat4 around = frame.matrix;
        Pose inherited;
        // Each base starts from the pose of the base below it. Only the last layer can repeat the
        // part.
        for (const FieldReader& base : layers.first(layers.size() - 1)) inherited = ReadPose(base, inherited);
        const std::vector<Pose> poses = ReadPlacements(layers.back(), inherited);
        // The two halves of a mirror count as one copy, so that they match.
        const std::size_t halves = layers.back().Find("mirror") ? 2 : 1;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            frame.matrix = around * MatrixOf(layers.back(), poses[i]);
            // A mirrored ring of three has six poses, numbered 0, 0, 1, 1, 2, 2. A part that is
            // not repeated keeps the number of the row around it, and so that row's choice of
            // tone.
            if (poses.size() > halves) frame.copy = i / halves;
            ReadCopy(layers, frame, scope, isRoot);
        }
    }

    // Adds one copy, with the layers one after another, bases first. The joint must come before
    // the frame is stored and the shape is added, since both carry its index. When a name comes up
    // again in later copies, "on" finds the last of them.
    void ReadCopy(Layers layers, Frame frame, Scope& scope, bool isRoot) {
        for (const FieldReader& layer : layers) {
            if (const auto joint = layer.Find("joint")) {
                if (scope.makesJoints) AddJoint(layer, *joint, frame);
                scope.frames[NameIn(frame, joint->Text())] = frame;
            }
            if (const auto name = layer.Find("name")) scope.frames[NameIn(frame, name->Text())] = frame;
            AddShape(layer, frame, scope.palette);
            if (const auto model = layer.Find("model")) {
                if (scope.depth > DeepestNesting) model->Fail("the model includes itself");
                // The included model gets an empty palette and no names, so the two models cannot
                // mix theirs up. It makes joints only when it is included by the root record;
                // otherwise its shapes move with the joint that they are in.
                ReadRoot(Open(*model), frame, {{}, {}, scope.depth + 1, scope.makesJoints && isRoot}, &layer, &scope);
            }
            const auto parts = layer.Find("parts");
            for (std::size_t i = 0; parts && i < parts->ElementCount(); ++i) {
                const FieldReader part = parts->Element(i);
                CheckKeys(part, false);
                ReadPart({&part, 1}, frame, scope, false);
            }
        }
    }

    void AddJoint(const FieldReader& part, const FieldReader& name, Frame& frame) {
        Vec3 pivot(0.f);
        ReadIfGiven({&part, 1}, "pivot", pivot);
        // The frame still holds the enclosing joint here, which is already in the list, so a
        // parent always has the lower index. The pivot goes through the copy's matrix into the
        // model's space.
        Joint joint{NameIn(frame, name.Text()), frame.joint, Vec3(frame.matrix * Vec4(pivot, 1.f))};
        // A joint in a row fails here at its second copy. A mirrored one passes if its name ends
        // in R, as the other half is renamed.
        for (const Joint& other : contents.joints) {
            if (other.name == joint.name) name.Fail("there is already a joint \"" + joint.name + "\"");
        }
        // The root counts too, which leaves 15 joints for the model itself.
        if (contents.joints.size() == Model::MaxJoints) name.Fail("the model has too many joints");
        frame.joint = static_cast<int>(contents.joints.size());
        contents.joints.push_back(std::move(joint));
    }

    void AddShape(const FieldReader& in, const Frame& frame, Palette& palette) {
        // Copies of a record find the same entry and share one shape. When ground is read again
        // the entry is replaced, but parts added earlier hold on to their own. A record without a
        // shape leaves the entry null.
        std::shared_ptr<const Primitive>& shape = shapes[&in.Tree()];
        // Ground holds its colours, which may differ from copy to copy.
        if (!shape || IsGround(*shape)) {
            std::optional<Primitive> read = ReadShape(in, frame.tones, palette);
            if (!read) return;
            shape = std::make_shared<const Primitive>(std::move(*read));
        }
        if (contents.parts.size() == MostParts) in.Fail("the model has too many parts");

        ModelPart& part = contents.parts.emplace_back(ModelPart{shape, frame.matrix, {}, frame.detail});
        const float usual = std::holds_alternative<Shapes::Kerb>(*shape) ? KerbOutline
                            : IsGround(*shape)                           ? 0.f
                                                                         : PropOutline;
        // With three tones, copy 4 gets tone 1.
        part.paint.color = frame.tones[frame.copy % frame.tones.size()];
        part.paint.joint = static_cast<std::uint8_t>(frame.joint);
        part.paint.surface = frame.surface;
        part.paint.outline = ToByte(frame.outline.value_or(usual));
        part.paint.shadow = frame.shadow.value_or(!IsGround(*shape));
        // These two are read from the record itself and are not handed down to inner parts.
        ReadIfGiven({&in, 1}, "faceted", part.faceted);
        if (const auto sides = in.Find("sides")) part.sides = static_cast<int>(sides->Integer(3, 64));
    }

    std::map<const Json*, std::shared_ptr<const Primitive>> shapes;
};

}  // namespace

ModelContents ReadModel(const FieldReader& root) {
    Reader reader;
    // Having no includer marks this as the outermost model, whose unused colours are an error.
    reader.ReadRoot(root, {}, {}, nullptr, nullptr);
    return std::move(reader.contents);
}

}  // namespace Engine
