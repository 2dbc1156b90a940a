#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Core/Files.h"
#include "services/Analytics/AttributionStandIn.h"
#include "services/Service.h"
#include "services/StandIn.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceJournal.h"

namespace Services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInTest : public Testing::EngineTest {
protected:
    void Ask() {
        Get<Attribution>().RequestAdvertisingId([this](const std::string& id) { answers.push_back(id); });
    }

    std::string JournalText() const {
        return Engine::Files::ReadOrThrow(Engine::DataFolder::PathOf(Journal::FileName));
    }

    AttributionStandIn& standIn = Install<Attribution, AttributionStandIn>();
    std::vector<std::string> answers;
};

TEST_F(StandInTest, AnswersInALaterFrameAsScripted) {
    standIn.advertisingId = "id";
    Ask();
    EXPECT_THAT(answers, IsEmpty());
    Step();
    EXPECT_THAT(answers, ElementsAre("id"));

    // The failure also takes two seconds, and gives an empty string. After 1.9 s only the earlier
    // answer is there; after 2.1 s both new ones are, in order.
    standIn.ScriptOf("RequestAdvertisingId") = {.delay = 2, .failures = 1};
    Ask();
    Ask();
    RunFor(1.9);
    EXPECT_EQ(answers.size(), 1u);
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre("id", "", "id"));
}

TEST_F(StandInTest, ASilentOrReplacedStandInNeverAnswers) {
    Ask();
    Install<Attribution, AttributionStandIn>().DefaultScript().silent = true;
    Ask();
    RunFor(1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(StandInTest, TheJournalHoldsOneJsonLineForACallAndNoSecret) {
    // Quotes and line breaks are escaped, so the record stays on one line, and the float is
    // written without stray digits.
    Journal::Record("Shop", "Buy",
                    {{"a\"b", "x\ny"}, {"n", 3}, {"price", 4.99f}, {"on", true}, {"in", Args{{"d", 0.5}}}});
    EXPECT_EQ(JournalText(),
              R"({"service":"Shop","call":"Buy","args":{"a\"b":"x\ny","n":3,"price":4.99,"on":true,"in":{"d":0.5}}})"
              "\n");

    standIn.Start({.appToken = "hush", .appSecret = {{7777, 2, 3, 4, 5}}});
    EXPECT_THAT(JournalText(), testing::Not(testing::ContainsRegex("hush|7777")));
}

TEST_F(StandInTest, AFullJournalMakesWayForANewOne) {
    const std::string filler(Journal::MaxBytes / 4, 'x');
    // 13 quarters make 3.25 times MaxBytes, more than the limits below allow both files together,
    // so some lines must be dropped.
    for (int i = 0; i < 13; ++i) Journal::Record("Shop", "Fill", {{"text", filler}});

    EXPECT_LT(JournalText().size(), Journal::MaxBytes);
    EXPECT_LT(std::filesystem::file_size(Engine::DataFolder::PathOf(Journal::OlderFileName)), 2 * Journal::MaxBytes);
}

using JournalThreadTest = Testing::EngineTest;

TEST_F(JournalThreadTest, LinesFromSeveralThreadsStayWhole) {
    const auto write = [] {
        for (int i = 0; i < 50; ++i) Journal::Record("Shop", "Count", {{"text", std::string(5000, 'x')}});
    };
    {
        // The end of the block joins both threads, so all 2 * 50 lines are written before they are
        // counted.
        const std::jthread first(write);
        const std::jthread second(write);
    }
    EXPECT_EQ(Testing::ServiceJournal().Take().size(), 100u);
}

}  // namespace
}  // namespace Services
