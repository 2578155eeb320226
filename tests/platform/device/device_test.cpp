/*
 * Checks what the app learns from the machine it runs on and how it passes links to the browser.
 * The fixture lets a test change environment variables, which belong to the whole process, and
 * puts them back when the test ends. StartApp begins a new run in the middle of a test, to show
 * which facts outlast a run and which are set anew.
 */
#include "platform/device/device.h"

#include <cstdlib>
#include <thread>

#include "platform/device/system.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "tests/harness/app_test.h"

namespace {

class DeviceTest : public AppTest {
protected:
    ~DeviceTest() override {
        for (const auto& [name, value] : before_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    void SetVariable(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        // emplace keeps an existing entry, so a variable that is set twice still gets back the
        // value from before the test. An empty optional means that it was not set at all.
        before_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> before_;
};

}  // namespace

TEST_F(DeviceTest, TheInstallIdOutlastsRunsAndPreferences) {
    const std::string id = Device::InstallId();
    // The id has to live apart from the preferences to survive this.
    Preferences::DeleteAll();
    commandLine.runtime.launchUrl = "tumo://open";
    StartApp();
    EXPECT_EQ(Device::InstallId(), id);
    EXPECT_EQ(Device::launchUrl(), "tumo://open");
}

TEST_F(DeviceTest, ReadsTheUsersLanguage) {
    // A filled LANGUAGE wins over LC_ALL and its first entry counts, so "nn:en" gives "nn".
    // Otherwise the encoding is cut off and the underscore becomes a hyphen, as in "fr-CA". The C
    // locale names no language.
    const std::tuple<const char*, const char*, const char*, SystemLanguage> cases[] = {
        {"", "fr_CA.UTF-8", "fr-CA", SystemLanguage::French},
        {"nn:en", "en_GB.UTF-8", "nn", SystemLanguage::Norwegian},
        {"", "zh_CN", "zh-CN", SystemLanguage::Other},
        {"", "C.UTF-8", "", SystemLanguage::Unknown},
    };
    for (const auto& [preferred, all, locale, language] : cases) {
        SetVariable("LANGUAGE", preferred);
        SetVariable("LC_ALL", all);
        Device::EditFacts().locale = detail::System::ReadLocale();
        EXPECT_EQ(Device::facts().locale, locale);
        EXPECT_EQ(Device::language(), language);
    }
    StartApp();
    // The new run does not take up the C locale that the loop left behind, which would read as
    // Unknown.
    EXPECT_EQ(Device::language(), SystemLanguage::English);
}

TEST_F(DeviceTest, OpensOnlyLinks) {
    for (auto bad : {"", "--help", "/bin/sh", "FILE:///etc/passwd"}) {
        EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
    }
    EXPECT_TRUE(Device::OpenUrl("https://example.org/"));
    EXPECT_THAT(Device::openedUrls(), testing::ElementsAre("https://example.org/"));
}

TEST_F(DeviceTest, TheBrowserGetsTheUrlAsOneUntouchedArgument) {
    const std::string url = "https://example.org/?a=$(id)&b=`id`; '\"";
    // The folder is still empty, so no opener can be found on the path.
    SetVariable("PATH", temporaryFolder());
    EXPECT_FALSE(detail::System::OpenUrl(url));

    const auto opener = temporaryFolder() / "xdg-open";
    const auto heard = temporaryFolder() / "xdg-open.heard";
    // The script records the number of its arguments and the first one. A shell in between would
    // have split the URL or run its $(id).
    Files::Write(opener, "#!/bin/sh\nprintf '%s' \"$# $1\" > \"$0.heard\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    ASSERT_TRUE(detail::System::OpenUrl(url));
    // The opener runs on its own, so this waits up to 6000 * 10 ms, a minute. The shell creates
    // the file before printf fills it, hence the look at its size.
    for (int i = 0; i < 6000 && !(Files::Exists(heard) && Files::Size(heard) > 0); i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Files::ReadText(heard), "1 " + url);
}

TEST_F(DeviceTest, AHeadlessRunReadsOnlyTheSettingsFileThatItIsGiven) {
    SetVariable("XDG_CONFIG_HOME", temporaryFolder());
    const auto file = Device::UserConfigFolder() / "settings.json";
    Files::CreateFolder(file.parent_path());
    Files::Write(file, "broken");
    // The broken file is ignored in its usual place, but the same file named on the command line
    // stops the start.
    EXPECT_NO_THROW(StartApp());
    commandLine.configFile = file;
    EXPECT_THROW(StartApp(), ArgumentError);
}
