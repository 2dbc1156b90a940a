/*
 * Builds objects from JSON templates and checks what copies, overrides and repeats make of them.
 * Stall has numbers, an enum, references, records and an action, and the macros list what JSON may
 * set or call on it. The fixture writes one Stall template, which tests place in a scene, copy at
 * run time or use as the base of another template. Broken scenes must each give one error and
 * leave the objects already present alone.
 */
#include "engine/Scene/Action.h"
#include "engine/Scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

enum class Dish { Soup, Stew };
ENGINE_ENUM(Dish, Soup, Stew)

struct Offer {
    Ref<Object> sign;
    int price = 1;
    ENGINE_RECORD(sign, price)
};

class Stall : public Component {
public:
    // JSON can call Serve and Raise by name, as in ".:Raise(3)", because the operations list below
    // includes them.
    void Serve(Dish value) { dish = value; }
    void Raise(int amount) { price += amount; }

    int price = 5;
    Dish dish = Dish::Soup;
    // Written in full because plain Object, inside a component, means its Object() function.
    Ref<Engine::Object> wheel;
    Ref<Stall> rival;
    std::vector<Offer> offers;
    Action onSale;
    ENGINE_FIELDS(Stall, Component, price, dish, wheel, rival, offers, onSale)
    ENGINE_OPERATIONS(Stall, Component, Serve, Raise)
};
ENGINE_COMPONENT(Stall)

class TemplatesTest : public Testing::EngineTest {
protected:
    TemplatesTest() {
        // The json delimiter is needed: the text has a bracket followed by a quote after Raise(3),
        // which would end a plain raw string. In references, ./ starts a path at the object
        // itself, @ finds a name further down, and a colon leads to an operation.
        WriteAsset("templates/Stall.json", R"json({
            "Stall": { "price": 7, "wheel": "./Body/Wheel", "rival": "Stall", "offers": [{ "sign": "@Sign" }],
                       "onSale": [".:Raise(3)", ".:Serve(Stew)", "@Sign:SetActive(false)"] },
            "children": [{ "name": "Body", "children": [{ "name": "Wheel", "at": [1, 0, 0] }, { "name": "Sign" }] }]
        })json");
    }
};

TEST_F(TemplatesTest, InnerReferencesFollowTheCopyAndOuterOnesStay) {
    const Stall& original = Templates::Load("Stall").RequireComponent<Stall>();
    Scenes::Add(R"([{ "name": "Market", "Stall": {} }, { "template": "Stall", "Stall": { "rival": "/Market" } }])");

    Stall& copy = Instantiate(Find<Stall>("/Stall"), {0, 0, 5}, FromHeading(90));
    EXPECT_EQ(copy.wheel, copy.Object().Find("Body/Wheel"));
    EXPECT_EQ(copy.offers.at(0).sign, copy.Object().Find("Body/Sign"));
    // Market lies outside the copied tree, so this reference is kept, while wheel and sign were
    // redirected to the copy's own children.
    EXPECT_EQ(copy.rival, &Find<Stall>("Market"));
    // The wheel sits at x 1. A heading of 90 turns +x to -z, so z is 5 - 1 = 4.
    EXPECT_TRUE(Near(copy.wheel->Position(), {0, 0, 4}));

    copy.onSale.Invoke();
    // 7 + 3. The action works on the copy, and the stall it was copied from keeps its 7.
    EXPECT_EQ(copy.price, 10);
    EXPECT_EQ(copy.dish, Dish::Stew);
    EXPECT_FALSE(copy.offers.at(0).sign->IsActive());
    EXPECT_EQ(Find<Stall>("/Stall").price, 7);
    EXPECT_FALSE(original.Object().IsActiveInScene());
    // Market, the placed stall and the copy. The loaded template is not counted, even with
    // inactive objects included.
    EXPECT_EQ(Scenes::FindAll<Stall>(Search::IncludeInactive).size(), 3u);
}

TEST_F(TemplatesTest, APlacedTemplateHoldsOnlyWhatDiffers) {
    WriteAsset("templates/StewStall.json", R"({ "template": "Stall", "Stall": { "dish": "Stew" } })");
    Scenes::Add(R"([{ "name": "Cart", "template": "StewStall", "Stall": { "price": 9 },
                      "overrides": { "Wheel": { "at": [2, 0, 0] } }, "children": [{ "name": "Flag" }] }])");
    // Three layers meet here: price comes from the scene, dish from StewStall, and the wheel
    // reference from Stall.
    const Stall& stall = Find<Stall>("Cart");
    EXPECT_EQ(stall.price, 9);
    EXPECT_EQ(stall.dish, Dish::Stew);
    EXPECT_TRUE(Near(stall.wheel->Position(), {2, 0, 0}));
    // Body from the template and Flag from the scene: listed children are added and replace
    // nothing.
    EXPECT_EQ(stall.Object().ChildCount(), 2);
}

TEST_F(TemplatesTest, RepeatsAreNumberedAndPlaced) {
    Scenes::Add(
        R"([{ "name": "Seat", "at": [1, 0, 0], "turn": 30, "mirror": "x", "row": { "count": 2, "step": [0, 0, 3] } },
                    { "name": "Plot", "grid": { "count": [2, 1, 2], "step": [1, 0, 2] } },
                    { "name": "Post", "at": [0, 0, 2], "ring": { "count": 4 } }])");
    // Mirroring doubles the row of two. Seat4 is the second seat with x negated, and its turn of
    // 30 becomes 360 - 30.
    EXPECT_TRUE(Near(Find("Seat4").Position(), {-1, 0, 3}));
    EXPECT_TRUE(Near(Find("Seat4").EulerAngles(), {0, 330, 0}));
    // x counts first: Plot1 and Plot2 fill z 0, and Plot3 starts the next line at z 2.
    EXPECT_TRUE(Near(Find("Plot3").Position(), {0, 0, 2}));
    // Four posts around the origin stand 90 degrees apart, so the second goes from z 2 to x 2.
    EXPECT_TRUE(Near(Find("Post2").Position(), {2, 0, 0}));
}

TEST_F(TemplatesTest, AFaultNamesFileObjectAndFieldAndTheOldSceneStays) {
    WriteAsset("templates/Loop.json", R"({ "children": [{ "template": "Loop" }] })");
    Scenes::Add(R"([{ "name": "Old" }])");
    // Each pair holds members to put into Cart and a part of the message they must cause. For
    // example, 3000000000 exceeds 2147483647, the top of a 32-bit int.
    const std::pair<const char*, const char*> faults[] = {
        {R"("Stal": {})", R"(scenes/Bad.json: object "/Cart", field "Stal": no such component)"},
        {R"("Stall": { "prize": 1 })", R"(scenes/Bad.json: object "/Cart", Stall, field "prize": no such field)"},
        {R"("Stall": { "offers": [{ "price": "5" }] })", R"(field "offers[0].price": expected a number)"},
        {R"("Stall": { "price": 3000000000 })", R"(field "price": must be from)"},
        {R"("Stall": { "dish": "Pie" })", R"("Pie" is not one of Soup, Stew)"},
        {R"("Stall": { "wheel": "./Wheel" })", R"(field "wheel": there is no object "./Wheel")"},
        {R"("Stall": { "rival": "./A" }, "children": [{ "name": "A" }])", R"("./A" has no Stall)"},
        {R"("Stall": { "wheel": "@A" }, "children": [{ "name": "A" }, { "name": "A" }])", "could be"},
        {R"("Stall": { "onSale": ".:Sell" })", R"(has the operation "Sell")"},
        {R"x("Stall": { "onSale": ".:Raise(much)" })x", "takes a number"},
        {R"("template": "../settings/Layers")", R"(field "template": there is no asset)"},
        {R"("template": "Stall", "overrides": { "Weel": {} })", R"(field "overrides.Weel": no such object)"},
        {R"("template": "Loop")", "contains itself"},
        {R"("at": [1, 2,])", "scenes/Bad.json: parse error at line 1"},
    };
    for (const auto& [members, message] : faults) {
        // Taken before each load, since a failed one may neither leave half-built objects behind
        // nor remove old ones.
        const int objects = Scenes::ObjectCount();
        WriteAsset("scenes/Bad.json", std::string(R"([{ "name": "Cart", )") + members + "}]");
        LoadScene("Bad");
        EXPECT_EQ(TakeError(message), 1) << members;
        EXPECT_TRUE(Scenes::FindObject("Old"));
        EXPECT_EQ(Scenes::ObjectCount(), objects);
    }
}

}  // namespace
