/*
 * Parses models from JSON text, or loads the shipped ones, and checks properties of the resulting
 * mesh: volume, area, tones, joints and triangle counts. Parse feeds the text to the model reader,
 * ForEachTriangle hands on a corner, the summed normals and the area vector of each triangle, and
 * TonesOf gathers the vertex colours. Tests about bases and includes first write the files that
 * the parsed text refers to. Faulty models must fail with a DataError whose message points at the
 * cause.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Assets/Model.h"
#include "engine/Assets/Shapes/Primitive.h"
#include "engine/Core/JsonTree.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

constexpr Tone Red{255, 0, 0, 255};
constexpr Tone Green{0, 255, 0, 255};
constexpr Tone Blue{0, 0, 255, 255};

class ModelTest : public Testing::EngineTest {
protected:
    static std::shared_ptr<Model> Parse(std::string_view text) {
        return Model::Parse(FieldReader(ParseJson(text), ReadContext("test model")));
    }

    template <class Visit>
    static void ForEachTriangle(const Mesh& mesh, Visit visit) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices.at(mesh.indices[i]);
            const Vertex& b = mesh.vertices.at(mesh.indices[i + 1]);
            const Vertex& c = mesh.vertices.at(mesh.indices[i + 2]);
            // Half the cross product is as long as the triangle's area and points the way the
            // triangle faces. The summed normals are not normalised, so use them for their
            // direction.
            visit(a, a.normal + b.normal + c.normal,
                  glm::cross(b.position - a.position, c.position - a.position) * 0.5f);
        }
    }

    static std::set<Tone> TonesOf(const Model& model) {
        std::set<Tone> tones;
        for (const Vertex& vertex : model.Mesh().vertices) tones.insert(vertex.color);
        return tones;
    }
};

// The signed volume comes out right only when a surface is closed and every triangle faces outwards.
TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    // Expected volumes come from the closed formulas. The rounded box is a core of 1, six slabs of
    // 0.5 making 3, twelve quarter cylinders making 0.75 Pi and eight corners making a ball of Pi
    // / 6. The bevel widens the 1 by 1 outline to 1.2 by 1.2, giving 1.44 over the depth, and adds
    // two end frusta of 0.1 * (1 + 1.44 + 1.2) / 3.
    const std::pair<const char*, float> cases[] = {
        {R"({"sphere": [1, 2, 0.5]})", 4.f / 3 * Pi},
        {R"({"sphere": [0.3, 1, 1], "at": [5, 0, 0], "mirror": "x"})", 0.8f * Pi},
        {R"({"box": [1, 2, 3]})", 6.f},
        {R"({"box": 2, "round": 0.5})", 1.f + 3.f + 0.75f * Pi + Pi / 6},
        {R"({"capsule": 0.5, "from": [0, 0, 0], "to": [0, 0, 2]})", Pi / 2 + Pi / 6},
        {R"({"cylinder": [1, 0], "height": 3, "turn": [20, 30, 40]})", Pi},
        {R"({"torus": [1, 0.5]})", Pi * Pi / 2},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6.f},
        {R"({"prism": [1, 1], "depth": 1, "bevel": 0.1})", 1.44f + 0.2f * 3.64f / 3},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        float volume = 0.f;
        ForEachTriangle(Parse(text)->Bake(0.001f), [&](const Vertex& corner, Vec3 normal, Vec3 area) {
            // Each triangle spans a tetrahedron with the origin, and those facing the origin count
            // as negative. The sum is therefore the same wherever the solid lies, as with the
            // sphere at x = 5.
            volume += glm::dot(corner.position, area) / 3.f;
            // Shading normals must agree with the winding. A failed assertion leaves just this
            // lambda, so the remaining triangles are still visited.
            ASSERT_GT(glm::dot(normal, area), 0.f);
        });
        EXPECT_NEAR(volume, expected, expected * 0.015f);
    }
}

TEST_F(ModelTest, TrianglesFollowThePlacedSize) {
    const auto triangles = [](std::string_view text) { return Parse(text)->Mesh().TriangleCount(); };
    EXPECT_LT(triangles(R"({"sphere": 0.05})") * 5, triangles(R"({"sphere": 1})"));
    // 0.25 * 4 = 1, so the detail has to be chosen after scaling.
    EXPECT_EQ(triangles(R"({"sphere": 0.25, "scale": 4})"), triangles(R"({"sphere": 1})"));
}

TEST_F(ModelTest, PavingCoversAConcaveOutlineExactlyOnce) {
    for (const std::string pattern : {"honeycomb", "bricks", "tiles", "planks"}) {
        SCOPED_TRACE(pattern);
        const auto model = Parse("{\"" + pattern + R"(": [[-6.4, -0.3], [-20.5, -0.3], [-20.5, 5.8], [-10.4, 5.8],
            [-10.4, 8.2], [-16.6, 8.2], [-16.6, 10.2], [-8.8, 10.2], [-8.8, 2.4], [-6.4, 2.4]],
            "gap": 0, "color": ["#FF0000", "#00FF00"], "grout": "#0000FF"})");
        float stones = 0.f, grout = 0.f;
        // The upward part of the area is summed: an overlap gives too much, a hole too little, and
        // a stone facing down is subtracted. The outline's strips make 38.07 + 39.78 + 3.84 + 15.6
        // = 97.29, which the grout has to fill as well.
        ForEachTriangle(model->Mesh(), [&](const Vertex& corner, Vec3, Vec3 area) {
            (corner.color == Blue ? grout : stones) += area.y;
        });
        EXPECT_NEAR(stones, 97.29f, 0.01f);
        EXPECT_NEAR(grout, 97.29f, 0.01f);
        EXPECT_EQ(TonesOf(*model), (std::set{Red, Green, Blue}));
    }
}

TEST_F(ModelTest, ColoursAreOverriddenByHeirsAndIncluders) {
    WriteAsset("models/Base.json", R"({"colors": {"body": "#FF0000", "trim": "body"},
        "parts": [{"box": 1, "color": "trim"}, {"name": "top", "at": [0, 5, 0], "color": "body"}]})");

    // The base's trim refers to body by name, so changing body alone turns both boxes green. The
    // new box is centred on top at y = 5 and reaches 5 + 1 = 6.
    const auto heir = Parse(R"({"base": "Base", "colors": {"body": "#00FF00"}, "parts": [{"on": "top", "box": 2}]})");
    EXPECT_EQ(TonesOf(*heir), std::set{Green});
    EXPECT_TRUE(Near(heir->BoundsMax(), {1, 6, 1}));

    // The includer's blue body does not leak into the first copy, which stays red. In the
    // override, body is looked up among the includer's colours, so blue and green are shared out
    // over the row of two.
    const auto includer = Parse(R"({"colors": {"body": "#0000FF"}, "parts": [
        {"model": "Base"},
        {"model": "Base", "colors": {"trim": ["body", "#00FF00"]}, "row": {"count": 2, "step": [2, 0, 0]}}]})");
    EXPECT_EQ(TonesOf(*includer), (std::set{Red, Green, Blue}));
}

TEST_F(ModelTest, MirroredJointsGetTheirOwnNamesAndVertices) {
    const auto model = Parse(R"({"scale": 2, "parts": [{"joint": "armR", "pivot": [1, 1, 0], "mirror": "x",
        "parts": [{"joint": "handR", "box": 1, "at": [3, 0, 0]}]}]})");
    const Joint& hand = model->Joints().at(model->FindJoint("handL"));
    // The hand's offset of 3 is doubled by the scale and mirrored to -6. The arm's pivot moves
    // nothing.
    EXPECT_TRUE(Near(hand.pivot, {-6, 0, 0}));
    EXPECT_EQ(hand.parent, model->FindJoint("armL"));
    for (const Vertex& vertex : model->Mesh().vertices) {
        // The boxes span 5 to 7 on either side, so the sign of x is enough to tell the hands
        // apart.
        EXPECT_EQ(model->Joints().at(vertex.joint).name, vertex.position.x < 0 ? "handL" : "handR");
    }
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    WriteAsset("models/Loop.json", R"({"parts": [{"model": "Loop"}]})");
    WriteAsset("models/Heir.json", R"({"base": "Heir"})");
    // Pairs a faulty model with a piece of the message it must raise, mostly the misspelt key, the
    // bad value or the file. The last case fails on the sheer number of tiles.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"box": 1, "colour": "red"}]})", "colour"},
        {R"({"sphere": 1, "round": 0.1})", "round"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"box": 1, "scale": [1, 0, 1]})", "scale"},
        {R"({"box": 1, "color": "rde"})", "rde"},
        {R"({"box": 1, "color": "a", "colors": {"a": "b", "b": "a"}})", "defined by itself"},
        {R"({"base": "People/Chef", "colors": {"shrit": "red"}})", "shrit"},
        {R"({"model": "People/Chef", "colors": {"shrit": "red"}})", "shrit"},
        {R"({"box": 1, "on": "roof"})", "no earlier part"},
        {R"({"capsule": 1, "from": [0, 0, 0]})", "\"to\""},
        {R"({"model": "Missing"})", "models/Missing.json"},
        {R"({"model": "Loop"})", "includes itself"},
        {R"({"base": "Heir"})", "its own base"},
        {R"({"tiles": [9000, 9000], "grout": "red"})", "too many stones"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Parse(text); }, ::testing::ThrowsMessage<DataError>(::testing::HasSubstr(message))) << text;
    }
}

TEST_F(ModelTest, ShippedModelsBakeInsideTheirBoundsAndPeopleStayCheap) {
    int people = 0;
    for (const std::string& file : Assets::List("models")) {
        // The palette lies among the models but is not loaded as one.
        if (file == "models/Palette.json") continue;
        SCOPED_TRACE(file);
        // Cuts the 7 characters of "models/" and the 5 of ".json": "models/People/Chef.json"
        // becomes "People/Chef".
        const std::string name = file.substr(7, file.size() - 12);
        const auto model = Asset<Model>::Load(name);
        ASSERT_GT(model->Mesh().TriangleCount(), 0u);
        for (const Vertex& vertex : model->Mesh().vertices) {
            // Clamping leaves a point inside the bounds where it is, so the distance moved is how
            // far a vertex sticks out.
            ASSERT_TRUE(
                Near(glm::clamp(vertex.position, model->BoundsMin(), model->BoundsMax()), vertex.position, 0.05f));
            ASSERT_NEAR(glm::length(vertex.normal), 1.f, 1e-3f);
        }
        // Having a right hand is what makes a model count as a person here.
        if (model->FindJoint("handR") < 0) continue;
        ++people;
        EXPECT_LE(model->Mesh().TriangleCount(), name.starts_with("People/Customer") ? 2000u : 2800u);
    }
    // Guards against a renamed joint or folder letting the loop pass without checking anybody.
    EXPECT_GE(people, 11);
}

}  // namespace
