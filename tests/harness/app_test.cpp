/*
 * Starts the app for a test and, at its end, compares the serious log entries with the errors that
 * the test announced.
 */
#include "tests/harness/app_test.h"

#include <set>

AppTest::AppTest() {
    StartApp();
}

AppTest::~AppTest() {
    // Comes first, so that errors logged while quitting are judged too.
    QuitApp();

    std::set<std::string> unseen(expectedErrors_.begin(), expectedErrors_.end());
    std::set<std::string> reported;
    for (const LogEntry& entry : log()) {
        if (!IsSerious(entry)) continue;
        bool expected = false;
        for (const std::string& part : expectedErrors_) {
            if (entry.text.find(part) == std::string::npos) continue;
            // The search goes on after a match, because one entry may satisfy several expected
            // parts.
            expected = true;
            unseen.erase(part);
        }
        if (!expected && reported.insert(entry.text).second) {
            ADD_FAILURE() << "Unexpected in the log: " << entry.text << '\n' << entry.stackTrace;
        }
    }
    for (const std::string& part : unseen) ADD_FAILURE() << "Expected in the log: " << part;
}

void AppTest::ExpectError(std::string part) {
    expectedErrors_.push_back(std::move(part));
}
