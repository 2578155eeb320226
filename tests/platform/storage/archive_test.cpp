/*
 * Packs entries into tar, gzip and zip archives and lets the system's tar and unzip read them
 * back, so the formats are checked by other programs. Both tests share the same two entries, one
 * of them empty.
 */
#include "platform/storage/archive.h"

#include <cstdlib>

#include "platform/storage/files.h"
#include "tests/harness/app_test.h"

namespace {

class ArchiveTest : public AppTest {
protected:
    /// What the system's own tool prints for the archive, which is its file "packed".
    std::string Unpack(const std::string& archive, const std::string& command) {
        Files::Write(temporaryFolder() / "packed", archive);
        const std::string line = fmt::format("cd '{}' && TZ=UTC LC_ALL=C.UTF-8 {} > printed",
                                             temporaryFolder().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return Files::ReadBytes(temporaryFolder() / "printed");
    }

    // 70,004 bytes in all, the size that tar lists, with a zero byte near the end that would cut
    // short anything treating it as a C string.
    const std::string bytes = std::string(70'000, 'x') + '\0' + "end";
    const std::vector<ArchiveEntry> entries{
        {"a/Åse.profile", bytes, DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), 0777, 61},
        {.name = "empty"}};
};

}  // namespace

TEST_F(ArchiveTest, TarReadsAGzippedTar) {
    const std::string tar = Archives::Tar(entries);
    EXPECT_EQ(tar.substr(257, 6), std::string("ustar\0", 6));
    EXPECT_THAT(Unpack(Archives::Gzip(tar), "tar -tvzf packed"),
                testing::ContainsRegex("-rwxrwxrwx 61/61 +70004 2024-03-05 14:07 a/Åse.profile"));
    EXPECT_TRUE(Unpack(Archives::Gzip(tar), "tar -xOzf packed") == bytes);
    // The name field of a tar header holds 100 bytes.
    EXPECT_THROW(Archives::Tar(std::vector<ArchiveEntry>{{.name = std::string(101, 'n')}}),
                 FormatError);
}

TEST_F(ArchiveTest, UnzipReadsAZip) {
    const std::string zip = Archives::Zip(entries);
    EXPECT_LT(zip.size(), 1000u);
    EXPECT_EQ(Unpack(zip, "unzip -Z1 packed"), "a/Åse.profile\nempty\n");
    EXPECT_TRUE(Unpack(zip, "unzip -p packed") == bytes);
    // An empty zip is just its end record: a signature of 4 bytes and 18 zeros.
    EXPECT_EQ(Archives::Zip({}), "PK\5\6" + std::string(18, '\0'));
}
