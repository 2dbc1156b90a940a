/*
 * Holds number formatting, strict parsing, rounding, seeded draws, curves and JSON records to
 * exact results. The tests share no objects: each builds its own values and compares the text or
 * number that comes back. The record tests go through ToJson and FromJson, where the ReadContext
 * decides how forgiving a read is.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Core/Curve.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"

namespace {

using namespace Engine;

enum class Crop { Carrot, Potato };
ENGINE_ENUM(Crop, Carrot, Potato)

TEST(TextTest, WritesNumbers) {
    // 1.005f is stored as slightly less than 1.005 yet must give 1.01, so rounding works on the
    // float's short decimal form, with halves going away from zero. A result that rounds to zero
    // loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {Text::Of(1.234f, "0.##"), "1.23"},
        {Text::Of(1.999f, "0.##"), "2"},
        {Text::Of(99.999f, "0.##"), "100"},
        {Text::Of(1.005f, "0.##"), "1.01"},
        {Text::Of(-0.001, "0.##"), "0"},
        {Text::Of(0.005, "F2"), "0.01"},
        {Text::Of(7, "00"), "07"},
        {Text::Of(-1234567, "N0"), "-1,234,567"},
        {Text::Of(0.1f), "0.1"},
        {Text::Of(100.0), "100"},
        {Text::Of(1e20), "1E+20"},
        {Text::Of(60.000004f, "G7"), "60"},
        {Text::Of(255, "x4"), "00ff"},
        {Text::Of(INT64_MIN), "-9223372036854775808"},
        {Text::Of(std::nanf(""), "F1"), "NaN"},
        {Text::Of(0), "0"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(TextTest, FillsPlaceholdersAndLeavesBrokenOnes) {
    // Doubled braces stand for single ones, so {{{0,3}}} is a brace, 5 padded to width three, and
    // a brace. Crop{9} has no name and is written as its number.
    EXPECT_EQ(Text::Format("{1}{{{0,3}}} {2} {3}", 5, true, Crop::Potato, Crop{9}), "True{  5} Potato 9");
    EXPECT_EQ(Text::Format("{1} {x} {0", "a"), "{1} {x} {0");
}

TEST(TextTest, ParsesStrictly) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e1"), -15);
    // 2147483648 is one more than an int can hold: overflow fails here rather than saturating.
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648", "0x10"}) EXPECT_FALSE(Text::ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
}

TEST(NumbersTest, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(4.5), 4);
    EXPECT_EQ(RoundToInt(5.5), 6);
    EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(TruncateToLong(-1e30), INT64_MIN);
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

TEST(NumbersTest, ASeedRepeatsItsDrawsAndBothEndsComeUp) {
    Generator one(7);
    Generator same(7);
    int seen = 0;
    for (int i = 0; i < 200; ++i) {
        const int draw = one.Between(1, 5);
        ASSERT_EQ(draw, same.Between(1, 5));
        seen |= 1 << draw;
    }
    // Bits 1 to 5 are set and bits 0 and 6 are not, so both ends are drawn and nothing outside
    // them.
    EXPECT_EQ(seen, 0b111110);
}

TEST(NumbersTest, ACurveIsStraightOrSmoothAndLevelBeyondItsEnds) {
    Curve curve;
    FromJson("[[0, 0], [1, 2], [2, 2, 0], [4, 0, 0]]", curve, ReadContext("curve"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // A quarter of the way from 2 to 4, the smooth step is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so
    // the value is 2 - 2 * 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1.6875f);
    EXPECT_EQ(curve.Evaluate(9), 0);
}

struct Pantry {
    std::int64_t Money = 200;
    float Rate = 0.1f;
    Crop Favourite = Crop::Potato;
    std::optional<OrderedMap<Crop, int>> Stock;
    ENGINE_RECORD(Money, Rate, Favourite, Stock)
};

TEST(RecordTest, StoredRecordsKeepTheirOrderAndForgiveOtherVersions) {
    Pantry pantry;
    EXPECT_EQ(ToJson(pantry), R"({"Money":200,"Rate":0.1,"Favourite":1,"Stock":null})");
    // "money" matches Money despite its case, "Gone" is skipped, and the absent Rate keeps its
    // value.
    const char* stored = R"({"money":5,"Gone":1,"Favourite":0,"Stock":{"Potato":2,"Carrot":1}})";
    FromJson(stored, pantry, ReadContext("save", ReadContext::Stored));
    EXPECT_EQ(ToJson(pantry), R"({"Money":5,"Rate":0.1,"Favourite":0,"Stock":{"Potato":2,"Carrot":1}})");
    EXPECT_THROW(FromJson(stored, pantry, ReadContext("content")), DataError);
    EXPECT_THROW(FromJson(std::string(100000, '['), pantry, ReadContext("save", ReadContext::Stored)), DataError);
}

/// More fields than a list keeps in place.
struct Ledger {
    int F01 = 1;
    int F02 = 2;
    int F03 = 3;
    int F04 = 4;
    int F05 = 5;
    int F06 = 6;
    int F07 = 7;
    int F08 = 8;
    int F09 = 9;
    int F10 = 10;
    int F11 = 11;
    int F12 = 12;
    int F13 = 13;
    int F14 = 14;
    int F15 = 15;
    int F16 = 16;
    int F17 = 17;
    int F18 = 18;
    ENGINE_RECORD(F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, F12, F13, F14, F15, F16, F17, F18)
};

TEST(RecordTest, ALongRecordKeepsEveryFieldInOrder) {
    Ledger ledger;
    std::string written = "{";
    for (int i = 1; i <= 18; ++i) written += Text::Format("{0}\"F{1:00}\":{1}", i > 1 ? "," : "", i);
    EXPECT_EQ(ToJson(ledger), written + "}");
    FromJson(R"({"F18":-18,"F01":-1})", ledger, ReadContext("content"));
    EXPECT_EQ(ledger.F01, -1);
    EXPECT_EQ(ledger.F16, 16);
    EXPECT_EQ(ledger.F18, -18);
    Ledger copy;
    // F01 and F18 differ from the defaults by now, so a copy that did nothing would show.
    FieldsOf(copy).CopyFrom(FieldsOf(ledger));
    EXPECT_EQ(ToJson(copy), ToJson(ledger));
}

}  // namespace
