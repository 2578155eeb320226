/*
 * Drives the logger and the problem reporter with real files and a local test service, then reads
 * back what reached the disk or the service. Log tests send messages through the app-wide log, and
 * a logger from StartLog appends them to debugger.log. Report tests post the folder of that log as
 * a zip, whose listing NamesIn gives. Both halves share the fixture's two paths, so a test may
 * prepare or spoil the folder before it starts a logger.
 */
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "services/logs/application_logger.h"
#include "services/logs/file_logger.h"
#include "services/reports/diagnostics_folder_report_builder.h"
#include "services/reports/diagnostics_reporter.h"
#include "tests/backend/report_service.h"
#include "tests/harness/app_test.h"
#include "tools/pipeline/process.h"

namespace {

using namespace Quillnest::Diagnostics::Logs;
using Quillnest::Diagnostics::Reports::DiagnosticsFolderReportBuilder;
using testing::HasSubstr;

class DiagnosticsTest : public AppTest {
protected:
    std::shared_ptr<ApplicationLogger> StartLog(int maxSize,
                                                ApplicationLogger::Settings settings = {}) {
        const std::shared_ptr<ILogAppender> appender =
            std::make_shared<FileLogger>(FileLogger::Settings{file, maxSize});
        return std::make_shared<ApplicationLogger>(std::vector{appender}, settings);
    }

    Task<> Report(std::string url, std::string sourceFolder = "data") {
        const auto builder = std::make_shared<DiagnosticsFolderReportBuilder>(
            DiagnosticsFolderReportBuilder::Settings{.sourceFolder = sourceFolder});
        return std::make_shared<DiagnosticsReporter>(DiagnosticsReporter::Settings{url}, builder)
            ->Report("It broke");
    }

    // The archive goes to disk because unzip reads files: -t checks its contents and -Z1 lists the
    // bare names, one to a line.
    std::vector<std::string> NamesIn(const std::string& zip) {
        const auto copy = temporaryFolder() / "received.zip";
        Files::Write(copy, zip);
        Pipeline::Run({"unzip", "-t", copy});
        return Strings::Lines(Pipeline::Run({"unzip", "-Z1", copy}));
    }

    std::filesystem::path folder = Folders::persistent() / "data";
    std::filesystem::path file = folder / "debugger.log";
};

TEST_F(DiagnosticsTest, TheLogIsStampedInUtcAndRotatesOnce) {
    Calendar::SetNow(DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Utc));
    const auto logger = StartLog(1000);
    Log::onMessage.Raise({"careful", "here", LogKind::Warning});
    Log::onMessage.Raise({"plain", "there", LogKind::Log});
    EXPECT_THAT(
        Files::ReadText(file),
        testing::EndsWith("/data\n\n[2026-03-05T14:07:09Z] Warning: "
                          "careful\n\n[2026-03-05T14:07:09Z] Log: plain\nStackTrace: there\n\n"));

    for (const char filler : {'a', 'b'}) {
        // The file is filled to exactly its limit of 1000. "last" is still appended to it, and
        // "first" then finds it over the limit, so the full file becomes debugger-prev.log and a
        // new one begins. The second round, with b, shows that the older copy is replaced.
        Files::Write(file, std::string(1000, filler));
        Log::Info("last");
        Log::Info("first");
        EXPECT_EQ(Files::ReadText(file), "[2026-03-05T14:07:09Z] Log: first\n\n");
        EXPECT_EQ(Files::ReadText(folder / "debugger-prev.log"),
                  std::string(1000, filler) + "[2026-03-05T14:07:09Z] Log: last\n\n");
    }
    EXPECT_EQ(Files::List(folder).size(), 2u);
    EXPECT_THROW(FileLogger({.filePath = "a.b/log"}), ArgumentError);
}

TEST_F(DiagnosticsTest, AFolderThatCannotBeWrittenStopsNothing) {
    // A plain file where the folder belongs makes the log impossible to open. Once a real folder
    // takes its place, the same logger must write again.
    Files::Write(folder, "a file in its place");
    const auto logger = StartLog(1000);
    Log::Info("lost");
    Files::Delete(folder);
    Files::CreateFolder(folder);
    Log::Info("kept");
    EXPECT_THAT(Files::ReadText(file), HasSubstr("kept"));
}

TEST_F(DiagnosticsTest, DeferredMessagesFollowAFrameAfterInitialize) {
    const auto logger = StartLog(1000, {.defer = true});
    Log::Info("early");
    EXPECT_FALSE(Files::Exists(file));
    logger->Initialize();
    Log::Info("meanwhile");
    RunFrames(2);
    logger->Dispose();
    Log::Info("late");
    // The pattern covers the whole text and ends with "early": the deferred message comes after
    // "meanwhile", and "late", logged after Dispose, is absent.
    EXPECT_THAT(Files::ReadText(file), testing::MatchesRegex(".*meanwhile.*early\n\n"));
}

TEST_F(DiagnosticsTest, AReportHoldsTheFolderAndTheFactsButNoTokens) {
    Backend backend;
    const auto& service = backend.Add<ReportService>();
    Files::CreateFolder(folder / "a");
    // The last name climbs out of the folder and leaves an old zip where the final check expects
    // none.
    for (const char* name : {"a/deep.txt", "z.log", ".keep", "../DiagnosticsReport.zip"})
        Files::Write(folder / name, name);
    Preferences::SetString("token", "secret");
    Preferences::Save();

    Await(Report(backend.url("/diagnostics")));
    Await(Report(backend.url("/diagnostics"), ""));
    const auto lock = backend.Lock();
    const auto& parts = service.reports.at(0);
    std::string names;
    for (const auto& part : parts) names += part.name + ' ';
    EXPECT_EQ(names,
              "File message version isEditor buildProductId bundleId os deviceModel deviceName "
              "processorType systemMemorySize graphicsMemorySize graphicsDeviceName "
              "graphicsDeviceVendor graphicsDeviceVersion graphicsDeviceType ");
    EXPECT_EQ(parts[0].fileName, "DiagnosticsReport.zip");
    EXPECT_EQ(parts[1].content, "It broke");
    // The order matters: a folder's own files come before those of its subfolders, and .keep is
    // left out.
    EXPECT_THAT(NamesIn(parts[0].content), testing::ElementsAre("z.log", "a/deep.txt"));
    // The second report started one level higher, hence the data/ prefix; a name from outside that
    // folder would fail the match.
    EXPECT_THAT(NamesIn(service.reports.at(1)[0].content),
                testing::Each(testing::StartsWith("data/")));
    EXPECT_FALSE(Files::Exists(Folders::persistent() / "DiagnosticsReport.zip"));
}

TEST_F(DiagnosticsTest, ARefusalIsToldFromAnUnreachableService) {
    Backend backend;
    backend.Inject({.status = 500});
    const auto refused = Report(backend.url());
    EXPECT_THROW(Await(refused), DiagnosticsReporterException);
    // A 500 is an answer, so the error is the general kind with a status code, not the network
    // kind that a stopped backend causes below.
    EXPECT_FALSE(Errors::As<DiagnosticsReporterNetworkException>(refused.error()));
    EXPECT_EQ(Errors::As<DiagnosticsReporterException>(refused.error())->statusCode, 500);

    backend.Stop();
    const auto lost = Report(backend.url());
    EXPECT_THROW(Await(lost), DiagnosticsReporterNetworkException);
    EXPECT_THAT(Errors::Message(lost.error()), testing::StartsWith("Network Error: "));
}

}  // namespace
