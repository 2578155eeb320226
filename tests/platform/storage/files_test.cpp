/*
 * Tests the file operations in ordinary use, under injected faults, with foreign things in the way
 * and while writers are being killed. The fixture works on one file in the save folder, and
 * several tests list that folder to see that no draft is left beside it. A fault is set for a step
 * counted from the moment of setting and strikes once, so a test sets it directly before the
 * operation it is meant for.
 */
#include "platform/storage/files.h"

#include <csignal>
#include <set>

#include <sys/stat.h>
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
    // Three bytes of byte order mark, two for "ø" and one for "y". ReadText drops the mark, but it
    // stays in the file.
    EXPECT_EQ(Files::Size(file), 6);

    Files::CreateFolder(folder / "a/b/");
    Files::Copy(file, folder / "a/copy");
    Files::Write(file, "new");
    EXPECT_THAT(Files::List(folder), ElementsAre(file));
    EXPECT_THAT(Files::ListAll(folder),
                ElementsAre(folder / "a", folder / "a/b", folder / "a/copy", file));
    // The target exists already and is replaced.
    Files::Move(file, folder / "a/copy");
    EXPECT_EQ(Files::ReadBytes(folder / "a/copy"), "new");

    // The file has just been moved away, so this also shows that deleting a missing file is no
    // error.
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
        // A replacement has three steps that can fail. After a failure in the first two the old
        // text is still there; in the third the new text is already in place, and the call throws
        // all the same.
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

/// What another program or a person may leave in the place of a file that is about to be written,
/// with another child's file beside it.
struct Intruder {
    const char* name;
    void (*put)(const Files::Path& place, const Files::Path& other);
};

// Writing through either kind of link would change the other child's file, opening a pipe for
// writing can wait for a reader without end, and a folder cannot be written as a file at all.
const Intruder intruders[]{
    {"a link to another file",
     [](const Files::Path& place, const Files::Path& other) { create_symlink(other, place); }},
    {"a second name of another file",
     [](const Files::Path& place, const Files::Path& other) { create_hard_link(other, place); }},
    {"a pipe", [](const Files::Path& place, const Files::Path&) { mkfifo(place.c_str(), 0600); }},
    {"a folder",
     [](const Files::Path& place, const Files::Path&) {
         Files::CreateFolder(place);
         Files::Write(place / "inside", "kept");
     }},
    {"a file", [](const Files::Path& place, const Files::Path&) { Files::Write(place, "old "); }},
};

TEST_F(FilesTest, AWriteNeverGoesThroughNorWaitsOnWhatIsInItsPlace) {
    const Files::Path other = folder / "other.profile";
    const Files::Path draft = folder / ".child.profile.draft";
    struct Writer {
        const char* name;
        void (*write)(const Files::Path&, std::string_view);
        Files::Path place;
    };
    // The last member is where the intruder is put, while the write goes to the child's file in
    // every case.
    for (const Writer& writer : {Writer{"replace, its draft", &Files::Replace, draft},
                                 {"replace, its file", &Files::Replace, file},
                                 {"write", &Files::Write, file},
                                 {"append", &Files::Append, file}}) {
        for (const Intruder& intruder : intruders) {
            SCOPED_TRACE(std::string(writer.name) + ", " + intruder.name);
            Files::DeleteFolder(folder);
            Files::CreateFolder(folder);
            Files::Write(other, "another child");
            intruder.put(writer.place, other);

            writer.write(file, "new");
            // Appending keeps what is there only if it is a plain file of its own: "old " and
            // "new" make "old new". With a second name of the other file it must start afresh, or
            // the other child's text would grow.
            const bool appendsToItsOwn =
                writer.write == &Files::Append && intruder.name == std::string_view("a file");
            EXPECT_EQ(Files::ReadBytes(file), appendsToItsOwn ? "old new" : "new");
            EXPECT_EQ(Files::ReadBytes(other), "another child");
            EXPECT_EQ(Files::EntryAt(draft), Files::Entry::None);
            // Nothing that may matter to someone is lost: a folder is set aside whole.
            if (intruder.name == std::string_view("a folder")) {
                Files::Path aside = writer.place;
                aside += ".1.damaged";
                EXPECT_EQ(Files::ReadBytes(aside / "inside"), "kept");
            }
        }
    }
}

TEST_F(FilesTest, SilentFaultsSpoilTheBytes) {
    FileFaults::SetAt(1, FileFault::Short);
    Files::Write(file, "abcdef");
    // The short write kept three of six bytes and reported nothing.
    EXPECT_EQ(Files::ReadBytes(file), "abc");
    // Reads count as steps too: the first comes back whole and the second is spoilt.
    FileFaults::SetAt(2, FileFault::Corrupt);
    EXPECT_EQ(Files::ReadBytes(file), "abc");
    EXPECT_FALSE(FileFaults::hasStruck());
    EXPECT_NE(Files::ReadBytes(file), "abc");
    EXPECT_TRUE(FileFaults::hasStruck());
}

TEST_F(FilesTest, KillingWritersAtAnyMomentLeavesTheWholeOldOrNewFile) {
    // The versions differ in length and in every byte, so a mixture or a cut-off file matches
    // neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::Replace(file, versions[0]);
    std::set<std::string> seen;
    // Goes on past 40 rounds, up to 2000, until both versions have been found after a kill.
    for (int round = 0; round < 40 || (seen.size() < 2 && round < 2000); round++) {
        pid_t writers[2];
        for (pid_t& writer : writers) {
            ASSERT_GE(writer = fork(), 0);
            if (writer != 0) continue;
            alarm(60);  // Should the test itself be killed first.
            try {
                for (int turn = round;; turn++) Files::Replace(file, versions[turn % 2]);
            } catch (...) {
                // Leaves the child at once, without running the rest of the test or the exit
                // handlers copied from the parent.
                _exit(1);
            }
        }
        // The longest wait grows from 10 ms by 0.1 ms a round, so that slower machines also get as
        // far as a finished replacement.
        usleep(Random::Range(0, 10'000 + 100 * round));
        for (const pid_t writer : writers) kill(writer, SIGKILL);
        for (const pid_t writer : writers) {
            int status = 0;
            waitpid(writer, &status, 0);
            // A writer that ended by itself, as one does after an exception, fails the test here.
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        const std::string bytes = Files::ReadBytes(file);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << bytes.size() << " bytes";
        // Beside the file at most one other may remain, however many writers were killed.
        ASSERT_LE(Files::List(folder).size(), 2u);
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 2u);
}
