#include <charconv>
#include <csignal>
#include <iostream>

#include "platform/storage/json.h"
#include "tests/backend/account_service.h"
#include "tests/backend/backend.h"
#include "tests/backend/blob_store.h"
#include "tests/backend/grant_service.h"
#include "tests/backend/pack_service.h"
#include "tests/backend/profile_service.h"
#include "tests/backend/report_service.h"
#include "tests/backend/shell_services.h"
#include "tests/backend/storage_front_end.h"

namespace {

constexpr const char* usage =
    "tumo-backend [--port N] [--files FOLDER] [--packs FOLDER]\n"
    "Serves the stand-in services, and the folder below /files, until it is interrupted.\n"
    "--packs offers the language packs below a folder, and prints the settings for them.\n";

void AddServices(Backend& backend) {
    backend.Route("GET", "/", {.body = "tumo-backend\n"});
    // The store comes first because the grant service keeps a reference to it.
    auto& grants = backend.Add<GrantService>(backend.Add<BlobStore>());
    backend.Add<StorageFrontEnd>();
    backend.Add<ReportService>();
    backend.Add<ShellServices>();
    // The profile service and the ownerOf below both hold on to this reference, so the accounts
    // must live as long as the routes that use them.
    const AccountService& accounts = backend.Add<AccountService>();
    backend.Add<ProfileService>(accounts);
    // The demo scenes come with tokens of their own, which share one owner.
    grants.ownerOf = [&accounts](const std::string& token) {
        return accounts.OwnerOf(token).value_or("family");
    };

    // The settings are written out once, here, so they hold the addresses that the backend has at
    // this moment.
    Json settings;
    settings["backend"] = ParseJson(accounts.Settings("http://127.0.0.1:8400/signed-in"));
    settings["backend"]["zevrinEventEndPoint"] = backend.url("/events");
    settings["backend"]["splitToolEndPoint"] = backend.url("/split");
    settings["product"]["feedbackRelayHost"] = backend.url();
    settings["profiles"]["cloudStorageProduction"] = backend.url();
    settings["services"]["reports"]["endPoint"] = backend.url("/diagnostics");
    backend.Route("GET", "/settings.json",
                  BackendResponse::Json(WriteJson(settings, {.indented = true}) + "\n"));
}

// Takes the text only if the whole of it is a number that fits: "8400" passes, while "8400x" stops
// early, "70000" overflows 16 bits and an empty text has no digits.
bool ParsePort(std::string_view text, std::uint16_t& port) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end();
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint16_t port = 0;
    std::string folder;
    std::string packFolder;
    // Options come in pairs of name and value, hence the step of two. A name without its value
    // falls through to the usage text.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--files" && i + 1 < argc) {
            folder = argv[i + 1];
        } else if (option == "--packs" && i + 1 < argc) {
            packFolder = argv[i + 1];
        } else if (option != "--port" || i + 1 == argc || !ParsePort(argv[i + 1], port)) {
            std::cerr << usage;
            return option == "--help" ? 0 : 2;
        }
    }

    // Blocked before the server's threads start, so that they come to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit this mask from the one that starts them. sigwait needs it too: an unblocked
    // SIGTERM would end the process before the backend is destroyed.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Backend backend(port);
    AddServices(backend);
    if (!folder.empty()) backend.ServeFolder("/files", folder);
    // The flush matters when the output is a pipe, as the program then waits without writing more.
    std::cout << backend.url() << std::endl;
    if (!packFolder.empty()) {
        auto& packs = backend.Add<PackService>();
        packs.OfferFolder(packFolder);
        std::cout << packs.settings() << std::endl;
    }

    int signal = 0;
    sigwait(&endings, &signal);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
