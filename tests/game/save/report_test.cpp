/*
 * Plays letters and words into a child's curriculum lists and reads them back, then sends the
 * learning report to a fake family and looks at the text it received. ReportManager fills the
 * lists of the current child, so each test starts a child first, and AppReportManager builds the
 * report from that child. Whether anything is uploaded depends on the build's useAppReports switch
 * and on the family having a user id.
 */
#include "game/foundation/config/globals.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/book_data.h"
#include "game/save/report/app_report_manager.h"
#include "game/save/report/report_manager.h"
#include "platform/text/strings.h"
#include "tests/game/save/fake_family.h"
#include "tests/game/save/save_test.h"

namespace {

using ReportTest = SaveTest;

// Keeps the list's own order, so one expected string checks sorting and duplicates at once.
std::string Words(const ReportLists::List& list) {
    std::vector<std::string> words;
    for (const ReportWord& entry : list) words.push_back(entry.word);
    return Strings::Join(words, " ");
}

TEST_F(ReportTest, EachLetterAndWordIsListedOnceAndInOrder) {
    const CurriculumData& lists = StartChild(Language::Norwegian)->curriculum;
    for (const char* text : {"Sol", "Å", "b", "å", "Bil", "K", "a", "c", "A", "SOL"}) {
        ReportManager::UpdateWordsPlayedWith(text);
        ReportManager::UpdateWordsTested(text);
        // Time must pass between entries, or the strict comparisons of firstFound and lastSeen
        // below could meet equal times.
        RunFor(0.1);
    }
    ExpectError("Word is null or empty");
    ExpectError("Word cannot include spaces");
    ReportManager::UpdateWordsTested("");
    ReportManager::UpdateWordsTested("to ord");

    EXPECT_EQ(Words(lists.vowelsPlayedWith), "a å");
    EXPECT_EQ(Words(lists.consonantsPlayedWith), "b c k");
    EXPECT_EQ(Words(lists.wordsPlayedWith), "bil sol");
    // Tested letters keep their case, so A and a are two entries and capitals come first. Letters
    // played with are merged in lower case, as whole words are in both lists.
    EXPECT_EQ(Words(lists.vowelsTested), "A Å a å");
    EXPECT_EQ(Words(lists.consonantsTested), "K b c");
    EXPECT_EQ(Words(lists.wordsTested), "bil sol");
    // Entry 1 is sol, which came first as Sol and last as SOL, with Bil in between.
    EXPECT_LT(lists.wordsTested[1].firstFound, lists.wordsTested[0].firstFound);
    EXPECT_GT(lists.wordsTested[1].lastSeen, lists.wordsTested[0].lastSeen);
}

TEST_F(ReportTest, ASignedInFamilyIsSentTheStarsAndTheNewestEntries) {
    const auto child = StartChild(Language::US_English, {.stars = 3});
    for (const char* word : {"hat", "bed", "pig", "ant", "sun", "cow", "fox", "dog", "hat"}) {
        ReportManager::UpdateWordsTested(word);
        RunFrames();
    }
    Globals::currentBuildVariation()->useAppReports = false;
    Await(AppReportManager::UpdateAppReport());
    Globals::currentBuildVariation()->useAppReports = true;
    const auto family = FakeFamily::Install();
    Await(AppReportManager::UpdateAppReport());
    EXPECT_TRUE(family->uploads.empty());

    family->userId = "parent";
    Await(AppReportManager::UpdateAppReport());
    ASSERT_EQ(family->uploads.size(), 1);
    const auto& [user, profile, text] = family->uploads[0];
    EXPECT_EQ(user, "parent");
    EXPECT_EQ(profile, "auto");
    EXPECT_THAT(text, testing::StartsWith(R"({"language":"US_English","currentStarCount":3,)"));
    // hat was tested first and again last, yet it is missing: the six go by when a word was first
    // found, so hat and bed are the oldest and drop out.
    EXPECT_THAT(text,
                testing::HasSubstr(R"("wordsMastered":["dog","fox","cow","sun","ant","pig"],)"));
    EXPECT_FLOAT_EQ(ParseJson(text)["progressPercentage"], 3.0f / child->book.totalNumberOfStars());
    EXPECT_TRUE(Logged("thanks"));
}

TEST_F(ReportTest, ASlowOrFailedUploadHoldsUpNothing) {
    StartChild();
    Globals::currentBuildVariation()->useAppReports = true;
    const auto family = FakeFamily::Install();
    family->userId = "parent";
    // The lambda does nothing but throw, so its return type has to be written out; it would
    // otherwise be deduced as void.
    family->answer =
        ObserveTimer(10).Map([](Unit) -> std::string { throw Error("Request timeout"); });
    const Task<> upload = AppReportManager::UpdateAppReport();
    EXPECT_FALSE(upload.isDone());
    Await(upload);
    EXPECT_TRUE(Logged("The learning report was not sent. Request timeout"));
}

}  // namespace
