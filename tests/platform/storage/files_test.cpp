#include "platform/storage/files.h"

#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/random.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/folders.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

class FilesTest : public AppTest {
protected:
    const Files::Path folder = Folders::save();
    const Files::Path file = folder / "child.profile";
};

}  // namespace

TEST_F(FilesTest, DoesTheEverydayOperations) {
    Files::Append(file, "\xEF\xBB\xBFø");
    Files::Append(file, "y");
    EXPECT_EQ(Files::ReadText(file), "øy");
    EXPECT_EQ(Files::Size(file), 6);

    Files::CreateFolder(folder / "a/b/");
    Files::Copy(file, folder / "a/copy");
    Files::Write(file, "new");
    EXPECT_THAT(Files::List(folder), ElementsAre(file));
    EXPECT_THAT(Files::ListAll(folder),
                ElementsAre(folder / "a", folder / "a/b", folder / "a/copy", file));
    Files::Move(file, folder / "a/copy");
    EXPECT_EQ(Files::ReadBytes(folder / "a/copy"), "new");

    Files::Delete(file);
    Files::DeleteFolder(folder / "a");
    EXPECT_THAT(Files::ListAll(folder), ElementsAre());
    EXPECT_THAT([&] { Files::ReadBytes(file); },
                testing::Throws<FileError>(testing::Property(&FileError::isNotFound, true)));
    EXPECT_THROW(Files::ReadBytes(folder), FileError);
    EXPECT_THROW(Files::List(folder / "a"), FileError);
    for (auto bad : {"", "..", "../x", "/x"}) EXPECT_FALSE(Files::IsPlainName(bad)) << bad;
}

TEST_F(FilesTest, AFailureAtAnyStepOfAReplacementIsReportedAndLeavesAWholeFile) {
    for (const FileFault fault : {FileFault::Fail, FileFault::DiskFull}) {
        std::vector<std::string> left;
        for (int step = 1; step <= 3; step++) {
            Files::Replace(file, "old text");
            FileFaults::SetAt(step, fault);
            EXPECT_THROW(Files::Replace(file, "new text"), FileError);
            left.push_back(Files::ReadBytes(file));
            EXPECT_THAT(Files::List(folder), ElementsAre(file));
        }
        EXPECT_THAT(left, ElementsAre("old text", "old text", "new text"));
    }
}

TEST_F(FilesTest, SilentFaultsSpoilTheBytes) {
    FileFaults::SetAt(1, FileFault::Short);
    Files::Write(file, "abcdef");
    EXPECT_EQ(Files::ReadBytes(file), "abc");
    FileFaults::SetAt(2, FileFault::Corrupt);
    EXPECT_EQ(Files::ReadBytes(file), "abc");
    EXPECT_FALSE(FileFaults::hasStruck());
    EXPECT_NE(Files::ReadBytes(file), "abc");
    EXPECT_TRUE(FileFaults::hasStruck());
}

TEST_F(FilesTest, KillingWritersAtAnyMomentLeavesTheWholeOldOrNewFile) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::Replace(file, versions[0]);
    std::set<std::string> seen;
    for (int round = 0; round < 40 || (seen.size() < 2 && round < 2000); round++) {
        pid_t writers[2];
        for (pid_t& writer : writers) {
            ASSERT_GE(writer = fork(), 0);
            if (writer != 0) continue;
            alarm(60);  // Should the test itself be killed first.
            try {
                for (int turn = round;; turn++) Files::Replace(file, versions[turn % 2]);
            } catch (...) {
                _exit(1);
            }
        }
        usleep(Random::Range(0, 10'000 + 100 * round));
        for (const pid_t writer : writers) kill(writer, SIGKILL);
        for (const pid_t writer : writers) {
            int status = 0;
            waitpid(writer, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        const std::string bytes = Files::ReadBytes(file);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << bytes.size() << " bytes";
        ASSERT_LE(Files::List(folder).size(), 2u);
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 2u);
}
