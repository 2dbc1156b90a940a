/*
 * Pins down, by exact input and output pairs, how text, JSON records, big numbers, lists, shuffles
 * and log lines behave at their edges. Most checks call free functions directly, while the log
 * checks read the lines that the fixture gathers. Order and its Size enum serve one test, where
 * the same object is written out, printed and then filled twice, so the second reading starts from
 * what the first one left.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include <gmock/gmock.h>

#include "engine/Core/JsonTree.h"
#include "engine/Core/Random.h"
#include "framework/Util/BigIntegerUtil.h"
#include "framework/Util/Extensions/RecordExtensions.h"
#include "framework/Util/Extensions/StringExtensions.h"
#include "framework/Util/LogPrinter/LogClassPrinter.h"
#include "framework/Util/TimeUtil.h"
#include "tests/support/EngineTest.h"

namespace Quillbarn::Util {
namespace {

using namespace Engine;
using namespace StringExtensions;
using namespace CollectionExtensions;
using testing::ElementsAre;
using ExtensionsTest = Testing::EngineTest;

// The numbering from zero matters: Large is written to JSON as "2", and Small, being zero, is what
// an unrecognised name turns into.
enum class Size { Small, Medium, Large };
ENGINE_ENUM(Size, Small, Medium, Large)

struct Order {
    // A static member may be listed in the record: it is written out with the others, but reading
    // JSON leaves it at 7.
    static inline int made = 7;
    bool paid = true;
    int count = 3;
    std::int64_t serial = 9;
    float weight = 0.5f;
    double price = 1.25;
    Size size = Size::Large;
    std::string note = "null";
    std::vector<int> extras;
    ENGINE_RECORD(made, paid, count, serial, weight, price, size, note, extras)
};

TEST_F(ExtensionsTest, DigestsAndEncodings) {
    EXPECT_EQ(Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The encoded bytes are UTF-16 with the low byte first, so eight letters become 16 bytes and
    // therefore 24 Base64 characters. Text encoded from UTF-8 would not match.
    EXPECT_EQ(EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    for (const char* text : {"", "é", "당근", "a🥕"}) EXPECT_EQ(DecodeFromBase64(EncodeToBase64(text)), text);
    for (const char* bad : {"abc", "ab=c", "a===", "====", "ab*d"}) EXPECT_ANY_THROW(DecodeFromBase64(bad)) << bad;
}

TEST_F(ExtensionsTest, TextsAreCountedInSixteenBitUnits) {
    // Without a limit the text is cut after seven units. Ten syllables lose three and gain the
    // dots, while exactly seven stay whole.
    EXPECT_EQ(Short("가나다라마바사아자차"), "가나다라마바사...");
    EXPECT_EQ(Short("가나다라마바사"), "가나다라마바사");
    // The carrot takes two units, so a limit of 2 cuts between its halves, and the lone half is
    // shown as U+FFFD.
    EXPECT_EQ(Short("a🥕", 2), "a\uFFFD...");
    EXPECT_EQ(UTF8("é\n🥕~"), "\\u00e9\\u000a\\ud83e\\udd55~");
    // The literal is split because a hex escape takes in every hex digit that follows, and "\xFFb"
    // would be read as one character.
    EXPECT_EQ(Unicode("a\xFF"
                      "b"),
              "a\uFFFDb");
    // A leading underscore survives. The others vanish and raise the letter after them, which
    // works beyond ASCII too.
    EXPECT_EQ(ConvertClassString("_item__name_é"), "_ItemNameÉ");

    std::u16string asked;
    // Returning nullopt drops the unit, as happens to b. The record of what was asked proves that
    // the text is walked from its end to its start.
    const auto swap = [&](char16_t unit) {
        asked += unit;
        return unit == u'b' ? std::nullopt : std::optional(unit == u'a' ? u'가' : unit);
    };
    EXPECT_EQ(ReplaceChar("abc", swap), "가c");
    EXPECT_TRUE(asked == u"cba");
}

TEST_F(ExtensionsTest, TimesAsText) {
    EXPECT_EQ(DateTimeToString(ToDateTime("2024/03/05 17:04:09")), "2024/03/05 17:04:09");
    // Dashes do not match the expected pattern, and the answer is then a default DateTime instead
    // of an exception.
    EXPECT_EQ(ToDateTime("2024-03-05"), DateTime());
    // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds.
    EXPECT_EQ(TimeUtil::GetRemainTimeText_mmss(TimeSpan::FromSeconds(3725)), "62:05");
    // Negative spans count as zero and fractions are cut off. For 191000 seconds, two days take
    // 172800, and the remaining 18200 hold five full hours.
    const std::pair<double, const char*> cases[] = {
        {-90000, "00:00"}, {3599.9, "59:59"}, {3600, "1h 0m"}, {86400, "1d 0h"}, {191000, "2d 5h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtil::GetRemainTimeText(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(ExtensionsTest, RecordsGoToJsonAndBackByDifferentRules) {
    Order order;
    // Values become strings and the enum its number. The 64-bit serial, the note and the list are
    // left out here, although the printed form below does include the serial.
    EXPECT_EQ(WriteJson(EncodeToJsonClass(order)),
              R"({"made":"7","paid":"true","count":"3","weight":"0.5","price":"1.25","size":"2"})");
    EXPECT_THAT(Obj2String(order), testing::HasSubstr("Order\nmade:7\npaid:True\ncount:3\nserial:9\n"));

    // Reading is looser than writing: it accepts padded and signed numbers in strings, enum names
    // and a number for the note. The double is not read, so price keeps 1.25 despite the 9.
    const Json first = ParseJson(R"({"made": 1, "paid": 0, "count": " +4 ", "serial": 5000000000, "weight": "1e3",
                                     "price": 9, "size": "Medium", "note": 12})");
    ASSERT_TRUE(DecodeTo(&first, order));
    EXPECT_EQ(
        std::tie(Order::made, order.paid, order.count, order.serial, order.weight, order.price, order.size, order.note),
        std::tuple(7, true, 4, 5000000000, 1000.f, 1.25, Size::Medium, "12"));

    const Json second = ParseJson(R"({"count": 4.5, "size": "medium"})");
    ASSERT_TRUE(DecodeTo(&second, order));
    // A missing key or an unusable value does not keep the old content: count falls from 4 to 0
    // and the note from "12" to empty.
    EXPECT_EQ(std::tie(order.paid, order.count, order.size, order.note), std::tuple(false, 0, Size::Small, ""));
    EXPECT_FALSE(DecodeTo(nullptr, order));
}

TEST_F(ExtensionsTest, LetterUnits) {
    using namespace BigIntegerUtil;
    // Builds numbers too large for a literal by appending zeros to the digits.
    const auto big = [](const char* digits, size_t zeros) {
        return *BigInteger::Parse(digits + std::string(zeros, '0'));
    };
    // Three digits are shown, and a unit stands for three more zeros. Z is the 26th letter and so
    // means 78 zeros, after which AA follows with 81.
    const std::pair<BigInteger, const char*> exact[] = {
        {999, "999"},     {1000, "1.00A"},          {12300, "12.3A"},
        {123000, "123A"}, {big("999", 78), "999Z"}, {big("1", 81), "1.00AA"}};
    for (const auto& [amount, text] : exact) {
        EXPECT_EQ(ToUnitString(amount), text);
        EXPECT_EQ(ParseFromUnitString(text), amount) << text;
    }
    // Surplus digits are cut, not rounded, as 1239 would otherwise read 1.24A.
    EXPECT_EQ(ToUnitString(-1239), "-1.23A");
    EXPECT_EQ(ParseFromUnitString("1.5"), 1);
    // Half of B, which is a million, gives 500000. Without a unit, as above, the fraction is
    // dropped.
    EXPECT_EQ(ParseFromUnitString(".5B"), 500000);

    for (const char* bad : {"A1", "1.2a", "1234", "-1", "1A2", "1ZZZZZZZ", "."})
        EXPECT_EQ(ParseFromUnitString(bad), 0) << bad;
    // Of the seven bad texts six are turned down for their form. One has a proper form and is
    // given up later, with its own message.
    EXPECT_EQ(CountLogged("Is Not Unit String!"), 6);
    EXPECT_EQ(CountLogged("Failed to Parse!"), 1);
}

TEST_F(ExtensionsTest, BigIntegersAreDecimalWhateverTheyStartWith) {
    // A leading zero does not mean octal: the value is ten, hence eleven after the addition.
    EXPECT_EQ(*BigInteger::Parse(" +010 ") + 1, 11);
    EXPECT_EQ(BigInteger::Parse("-0"), BigInteger(0));
    EXPECT_FALSE(BigInteger::Parse("0x10"));
    EXPECT_LT(BigInteger(-20), BigInteger(3));
    // The product is 10 to the 21st, beyond 64 bits, and the division drops the fraction.
    EXPECT_EQ((BigInteger::FromDouble(1e18) * 1000 / 7).ToString(), "142857142857142857142");
    EXPECT_ANY_THROW(BigInteger(1) / 0);
}

TEST_F(ExtensionsTest, NumbersAndListsFallBack) {
    EXPECT_EQ(IntValue(" 42 "), 42);
    EXPECT_EQ(IntValue("2147483648", 7), 7);
    EXPECT_EQ(FloatValue("1,5", 7), 7);
    EXPECT_EQ(UlongValue("18446744073709551615"), UINT64_MAX);
    // The C library's unsigned parsers would wrap a minus sign round to a huge number. Here it
    // leads to the fallback.
    EXPECT_EQ(UlongValue("-1", 7), 7u);
    EXPECT_THAT(ToByteList("255;256;-1", ';'), ElementsAre(255, 0, 0));
    // The empty piece is skipped while an unreadable one counts as zero. String lists, below, keep
    // their empty pieces.
    EXPECT_THAT(ToIntList("1, 2,,x"), ElementsAre(1, 2, 0));
    EXPECT_THAT(ToBoolList(" TRUE,null,1"), ElementsAre(true, false));
    EXPECT_THAT(ToStringList("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(ToStringList("null"), ElementsAre());

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(IsNullOrEmpty(missing));
    // For a missing list both questions are answered with no, so one is not the opposite of the
    // other.
    EXPECT_FALSE(IsOutOfRange(missing, 0) || IsWithinRange(missing, 0));
    std::map<int, std::vector<int>> arrays{{1, {5}}};
    // The length of 4 applies to new arrays, and the existing one keeps its single element.
    EXPECT_THAT(GetOrNewArray(arrays, 1, 4), ElementsAre(5));
    int value = 1;
    // Key 2 gets a new array of four, for which index 4 is one too far. The output is then reset,
    // not left at 1.
    EXPECT_FALSE(TryGetValue(&GetOrNewArray(arrays, 2, 4), 4, value));
    EXPECT_EQ(value, 0);
}

TEST_F(ExtensionsTest, ShufflesRepeatBySeedAndLeaveTheGamesChanceAlone) {
    // A copy of the shared generator, taken before the shuffles. If either shuffle drew from the
    // shared one, the two would disagree at the end.
    Generator untouched = Random();
    std::vector three{1, 2, 3};
    ShuffleIntList(three);
    EXPECT_THAT(three, ElementsAre(2, 1, 3));

    std::vector<int> ordered(20);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector first = ordered;
    std::vector second = ordered;
    FisherYatesShuffle(first, 5);
    FisherYatesShuffle(second, 5);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(first, ordered));
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ExtensionsTest, LogLinesNameClassFunctionAndStep) {
    LogClassPrinter printer("Shop", "ff6347");
    const FuncLogPrinter& buy = printer.GetFuncPrinter("Buy");
    buy.Call("Bank.Pay", "5");
    buy.End();
    // Switching off the class printer also silences function printers that were handed out before.
    printer.SetEnable(false);
    buy.Error("unseen");
    EXPECT_THAT(logged, ElementsAre("[Quillbarn.Shop.Buy] CALL | Bank.Pay | 5", "[Quillbarn.Shop.Buy] END"));
    // The same name yields the same object, so callers may hold on to the reference.
    EXPECT_EQ(&buy, &printer.GetFuncPrinter("Buy"));
    EXPECT_EQ(printer.ColorHex(), "#ff6347");
}

}  // namespace
}  // namespace Quillbarn::Util
