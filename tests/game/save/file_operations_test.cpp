/*
 * Checks that saving and copying files never leaves half-written data behind. Faults are injected
 * through FileFaults or FailEvery, which strike chosen file operations, and one test kills a real
 * process while it saves. Afterwards the files on disk are compared with the bytes from before and
 * after the save. Messages that a fault is meant to cause are announced with ExpectError first.
 */
#include "game/save/file_operations.h"

#include <csignal>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/game/save/save_test.h"

namespace {

using FileOperationsTest = SaveTest;
using testing::ElementsAre;

TEST_F(FileOperationsTest, AnyFaultInASaveLeavesTheWholeOldOrTheWholeNewProfile) {
    ExpectError("nothing was saved");
    ExpectError("checksums not matching! nothing has been saved!");
    ExpectError("The last good copy of auto is not updated");
    const auto child = StartChild();
    const auto draft = SaveManager::GetSavePath() / ".Temp" / "temp.txt";
    const auto copy = Profile::GetLastGoodCopyPath("auto");
    for (const auto fault :
         {FileFault::Fail, FileFault::DiskFull, FileFault::Short, FileFault::Corrupt}) {
        int failures = 0;
        // Each round strikes operation n of one save. The loop ends when n is past the last
        // operation, so that every step has been hit once and the final save runs undisturbed.
        for (int n = 1;; n++) {
            SCOPED_TRACE(fmt::format("{} at operation {}", EnumName(fault), n));
            // A draft left by the previous round would otherwise spoil the check for drafts below.
            FileOperations::DeleteTemporaryFiles();
            const std::string before = BytesOf("auto");
            const std::string copiedBefore = Files::ReadBytes(copy);
            // The old and the new profile must differ, or the comparisons could not tell which one
            // is on disk.
            child->game.goldCoins++;

            int count = 0;
            int flushes = 0;
            std::optional<FileOperation::Kind> struck;
            // The file is written whole and waited for before its last good copy is.
            bool inCopy = false;
            FileFaults::Set([&](const FileOperation& operation) {
                const bool isFlush = operation.kind == FileOperation::Kind::Flush;
                if (++count != n) {
                    flushes += isFlush;
                    return FileFault::None;
                }
                struck = operation.kind;
                // A flush that has already gone through means the profile itself is done, so the
                // fault falls in the last good copy.
                inCopy = flushes > 0;
                return fault;
            });
            const bool saved = child->Save();
            FileFaults::Clear();

            // The flush comes after the rename. If the first flush is struck, inCopy is false and
            // Save reports failure, yet the new bytes are already in place.
            const bool renamed = saved || struck == FileOperation::Kind::Flush;
            EXPECT_EQ(BytesOf("auto"), renamed ? child->ToBytes() : before);
            EXPECT_FALSE(Files::Exists(draft)) << "A failed write leaves its draft";
            const std::string copied = Files::ReadBytes(copy);
            if (!inCopy) EXPECT_EQ(copied, saved ? child->ToBytes() : copiedBefore);
            if (inCopy) EXPECT_THAT(copied, testing::AnyOf(copiedBefore, child->ToBytes()));
            // With these two faults the result is fixed: a fault before the copy fails the save,
            // and one during the copy does not.
            if (fault == FileFault::Fail || fault == FileFault::DiskFull)
                EXPECT_EQ(saved, !struck || inCopy);
            failures += !saved;
            if (!struck) break;
        }
        EXPECT_GE(failures, 2) << "The write and the reading back can both go wrong";
    }
}

TEST_F(FileOperationsTest, AKillDuringSavingLeavesAWholeProfile) {
    const auto child = StartChild();
    // The kill comes 1.3 ms later each round, from 0 to 24.7 ms after the first save, so it lands
    // at different points of the saves that follow.
    for (int round = 0; round < 20; round++) {
        int saving[2];
        ASSERT_EQ(::pipe(saving), 0);
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (;;) {
                // Both fields get the same number, so a file mixed from two saves would show up as
                // a mismatch.
                child->game.lifetimeRevenue = ++child->game.goldCoins;
                // The byte tells the parent that a whole profile exists. _exit keeps the forked
                // process from running the test program's own cleanup.
                if (!child->Save() || ::write(saving[1], "", 1) != 1) ::_exit(1);
            }
        }
        ::close(saving[1]);
        char saved;
        // The parent has closed its writing end, so if the saver dies early this returns 0 instead
        // of waiting forever.
        ASSERT_EQ(::read(saving[0], &saved, 1), 1);
        ::usleep(round * 1300);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        ::close(saving[0]);

        const auto found = SaveManager::ReadProfile("auto");
        ASSERT_TRUE(found);
        EXPECT_GT(found->game.goldCoins, 0);
        EXPECT_EQ(found->game.goldCoins, found->game.lifetimeRevenue);
    }
}

TEST_F(FileOperationsTest, WritesMakeTheirFolderAndAreVerified) {
    const auto file = temporaryFolder() / "new" / "folder" / "file";
    EXPECT_TRUE(FileOperations::WriteAllBytes(file, ""));
    EXPECT_EQ(Files::Size(file), 0);
    EXPECT_TRUE(FileOperations::WriteAllText(file, "blåbær"));

    ExpectError("Checksums not matching!");
    ExpectError("File was NOT saved!");
    // The short write is noticed before the old file is replaced, so the earlier text can still be
    // read.
    FailEvery(FileOperation::Kind::Write, FileFault::Short);
    EXPECT_FALSE(FileOperations::WriteAllText(file, "something else"));
    EXPECT_EQ(FileOperations::ReadAllText(file), "blåbær");
}

TEST_F(FileOperationsTest, AFolderThatCannotBeMadeIsAFailedSaveAndNotAThrow) {
    ExpectError("nothing was saved");
    ExpectError("File was NOT saved");
    const auto child = StartChild();
    Files::DeleteFolder(SaveManager::GetSavePath());
    FailEvery(FileOperation::Kind::CreateFolder);
    EXPECT_FALSE(child->Save());
    EXPECT_FALSE(FileOperations::WriteAllText(temporaryFolder() / "new" / "file", "text"));
    FileFaults::Clear();
    EXPECT_TRUE(child->Save());
}

TEST_F(FileOperationsTest, DigestsAreBase64) {
    std::istringstream stream("-abc");
    // Taking the dash off first shows that the digest starts at the stream's current position and
    // covers only "abc".
    stream.get();
    EXPECT_EQ(FileOperations::GetMD5(stream), "kAFQmDzST7DWlj99KOF/cg==");
}

TEST_F(FileOperationsTest, CopiesFoldersWithoutTheExcludedEndings) {
    const auto from = temporaryFolder() / "from", to = temporaryFolder() / "to";
    Files::CreateFolder(from / "sub" / "deep");
    for (const char* name : {"a.txt", "a.META", "sub/b.txt", "sub/b.tmp"})
        Files::Write(from / name, name);

    std::vector<std::string> endings{"meta", ".TMP"};
    FileOperations::CopyDirectory(from, to, endings);
    // The list is put in order in place, with a leading dot and in lower case, which is why "meta"
    // also excludes a.META.
    EXPECT_THAT(endings, ElementsAre(".meta", ".tmp"));
    EXPECT_THROW(FileOperations::Copy(from / "a.META", to / "a.txt"), FileError);
    EXPECT_EQ(Files::ReadText(to / "a.txt"), "a.txt");

    // Only files directly in the folder are deleted; subfolders keep theirs. The empty sub/deep
    // shows that empty folders are copied and listed too.
    FileOperations::DeleteAllFilesInDirectory(to);
    EXPECT_THAT(FileOperations::GetAllFilesAndSubDirectoryFilesInDirectory(to),
                ElementsAre(to / "sub", to / "sub/b.txt", to / "sub/deep"));
}

}  // namespace
