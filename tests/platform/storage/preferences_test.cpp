#include "platform/storage/preferences.h"

#include "platform/runtime/application.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/strings.h"
#include "tests/harness/app_test.h"

using testing::HasSubstr;

namespace {

class PreferencesTest : public AppTest {
protected:
    const Files::Path file = Folders::platform() / "preferences.json";
    const Files::Path spare = Folders::platform() / "preferences.spare.json";
};

}  // namespace

TEST_F(PreferencesTest, OutliveTheRunWithTheirTypesAndStayPrivate) {
    Preferences::SetInt("stars", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("gone", "x");
    Preferences::Delete("gone");
    Application::onQuitting.Subscribe(AppLifetime(), [] { Preferences::SetString("name", "Åse"); });
    StartApp();

    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Åse");
    EXPECT_EQ(Preferences::GetString("stars", "none"), "none");
    EXPECT_FALSE(Preferences::Has("gone"));
    using std::filesystem::perms;
    for (const auto& path : {file, spare}) {
        EXPECT_EQ(status(path).permissions(), perms::owner_read | perms::owner_write);
    }

    Preferences::DeleteAll();
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::Keys().empty());
    // Nothing is left but what marks them as the game's.
    EXPECT_EQ(Files::ReadText(file), "{\n  \"Preferences.format\": 1\n}");
    EXPECT_EQ(Files::ReadText(spare), Files::ReadText(file));
}

TEST_F(PreferencesTest, ReachTheDiskUnaskedWithoutAWriteForEveryChange) {
    int writes = 0;
    FileFaults::Set([&](const FileOperation& operation) {
        writes += operation.kind == FileOperation::Kind::Move && operation.path == file;
        return FileFault::None;
    });
    for (int frame = 1; frame <= 60; frame++) {
        Preferences::SetInt("frame", frame);
        RunFrames();
    }
    RunFor(5);
    EXPECT_THAT(Files::ReadText(file), HasSubstr("60"));
    EXPECT_LE(writes, 3);

    Preferences::SetInt("frame", 61);
    Application::SetPaused(true);
    EXPECT_THAT(Files::ReadText(file), HasSubstr("61"));
    FileFaults::Clear();
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgain) {
    ExpectError("The preferences are not saved");
    FileFaults::Set([](const FileOperation&) { return FileFault::DiskFull; });
    Preferences::SetInt("stars", 3);
    EXPECT_FALSE(Preferences::Save());
    RunFor(2);
    FileFaults::Clear();
    RunFor(1);
    EXPECT_THAT(Files::ReadText(file), HasSubstr("stars"));
}

TEST_F(PreferencesTest, SurviveADamagedFile) {
    Preferences::SetString("Profiles", "Åse");
    QuitApp();
    const std::string sound = Files::ReadText(spare);
    // An object that is not the game's, such as another program or a later version may leave, is
    // refused as damage is, and the spare is not written over with it; so is a key given twice,
    // whose last value would hide the first.
    const std::string unmarked = R"({"asd": "sdf"})";
    const std::string repeated = R"({"Preferences.format": 1, "Profiles": "Åse", "Profiles": ""})";
    for (auto damage : {"", "{\"Profiles\": \"Å", "[1]", "{\"Profiles\": {}}", unmarked.c_str(),
                        repeated.c_str(), "missing"}) {
        QuitApp();
        if (damage == std::string_view("missing")) {
            Files::Delete(file);
        } else {
            Files::Write(file, damage);
        }
        StartApp();
        EXPECT_EQ(Preferences::GetString("Profiles"), "Åse") << damage;
        EXPECT_FALSE(Preferences::Has("asd"));
        EXPECT_EQ(Files::ReadText(spare), sound);
        RunFrames();
        EXPECT_EQ(Files::ReadText(file), sound);
    }

    // Files from before they were marked are read as they were.
    QuitApp();
    for (const auto& path : {file, spare}) Files::Write(path, unmarked);
    StartApp();
    EXPECT_EQ(Preferences::GetString("asd"), "sdf");

    // With both damaged, both are kept for whoever looks into it, and neither is written over.
    ExpectError("The damaged preferences are kept");
    QuitApp();
    Files::Write(file, "?");
    Files::Write(spare, "{");
    StartApp();
    EXPECT_FALSE(Preferences::Has("Profiles"));
    EXPECT_TRUE(Logged("damaged"));
    Preferences::SetString("Profiles", "new");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::ReadText(Folders::platform() / "preferences.json.1.damaged"), "?");
    EXPECT_EQ(Files::ReadText(Folders::platform() / "preferences.spare.json.1.damaged"), "{");
}

TEST_F(PreferencesTest, BytesThatAreNotUtf8AreDamageThatCostsOnlyTheValuesThatHoldThem) {
    Preferences::SetString("Profiles", "Ada");
    Preferences::SetString("name", "Åse \uFFFD");
    Preferences::SetInt("stars", 3);
    QuitApp();
    const std::string sound = Files::ReadBytes(spare);
    // A byte that is never one, a continuation byte alone, an overlong form, a sequence cut short,
    // and half of a UTF-16 pair in UTF-8.
    for (const std::string malformed : {"\xFF", "\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80"}) {
        SCOPED_TRACE(Strings::Printable(malformed));
        const std::string spoilt = Strings::Replace(sound, "Ada", "A" + malformed + "da");
        const std::string badKey = Strings::Replace(sound, "stars", "st" + malformed + "ars");

        // Read as U+FFFD, they would pass for what the game wrote: the spare restores the file.
        QuitApp();
        Files::Write(file, spoilt);
        Files::Write(spare, sound);
        StartApp();
        EXPECT_EQ(Preferences::GetString("Profiles"), "Ada");
        RunFrames();
        EXPECT_EQ(Files::ReadBytes(file), sound);

        QuitApp();
        Files::Write(file, sound);
        Files::Write(spare, spoilt);
        StartApp();
        EXPECT_EQ(Preferences::GetString("Profiles"), "Ada");
        EXPECT_FALSE(Preferences::SpareString("Profiles"));

        // With nothing sound to restore them from, only the values where the bytes are go: the
        // others, a U+FFFD that was written as one among them, are read, and nothing is set aside.
        struct Case {
            std::string first, second, profiles;
            int stars;
        };
        for (const auto& [first, second, profiles, stars] : {Case{spoilt, spoilt, "", 3},
                                                             {spoilt, badKey, "", 3},
                                                             {"", spoilt, "", 3},
                                                             {"{", badKey, "Ada", 0}}) {
            SCOPED_TRACE(Strings::Printable(first + " and " + second, Strings::longestQuote));
            QuitApp();
            Files::Write(file, first);
            Files::Write(spare, second);
            StartApp();
            EXPECT_EQ(Preferences::Has("Profiles"), !profiles.empty());
            EXPECT_EQ(Preferences::GetString("Profiles"), profiles);
            EXPECT_EQ(Preferences::GetInt("stars"), stars);
            EXPECT_EQ(Preferences::GetString("name"), "Åse \uFFFD");
            EXPECT_THAT(Preferences::Keys(), testing::Each(testing::Not(HasSubstr("\uFFFD"))));
            Preferences::SetInt("later", 1);
            ASSERT_TRUE(Preferences::Save());
            for (const auto& path : {file, spare}) {
                EXPECT_THAT(Files::ReadBytes(path), testing::Not(HasSubstr(malformed)));
                EXPECT_THAT(Files::ReadBytes(path), testing::Not(HasSubstr("A\uFFFD")));
            }
            EXPECT_FALSE(Files::Exists(Folders::platform() / "preferences.json.1.damaged"));
        }
    }
}

TEST_F(PreferencesTest, FilesThatCannotBeReadAreNotWrittenOverUntilTheyCanBe) {
    ExpectError("cannot be read just now");
    Preferences::SetString("Profiles", "Åse");
    QuitApp();
    const std::string before = Files::ReadText(file);

    // Either file can stand in for the other.
    for (const auto& unreadable : {file, spare}) {
        FileFaults::Set([&](const FileOperation& operation) {
            return operation.kind == FileOperation::Kind::Read && operation.path == unreadable
                       ? FileFault::Fail
                       : FileFault::None;
        });
        StartApp();
        EXPECT_TRUE(Preferences::CanBeRead());
        EXPECT_EQ(Preferences::GetString("Profiles"), "Åse");
        QuitApp();
    }

    FileFaults::Set([](const FileOperation& operation) {
        return operation.kind == FileOperation::Kind::Read ? FileFault::Fail : FileFault::None;
    });
    StartApp();
    EXPECT_FALSE(Preferences::CanBeRead());
    EXPECT_FALSE(Preferences::Has("Profiles"));
    Preferences::SetInt("stars", 3);
    Preferences::SetString("gone", "x");
    Preferences::Delete("gone");
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    EXPECT_FALSE(Preferences::Save());
    RunFor(2);
    FileFaults::Clear();
    EXPECT_EQ(Files::ReadText(file), before);
    EXPECT_EQ(Files::ReadText(spare), before);

    RunFor(1);
    EXPECT_TRUE(Preferences::CanBeRead());
    EXPECT_EQ(Preferences::GetString("Profiles"), "Åse");
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    EXPECT_FALSE(Preferences::Has("gone"));
    QuitApp();
    EXPECT_THAT(Files::ReadText(file), HasSubstr("Åse"));
    EXPECT_THAT(Files::ReadText(file), HasSubstr("stars"));
}
