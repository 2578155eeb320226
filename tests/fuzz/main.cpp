// tumo-fuzz READER FOLDER [LIBFUZZER OPTIONS]: libFuzzer on one of the InputReaders. The folder
// holds the corpus, to which the reader's samples are added. Given a file, it reads only that.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/files.h"
#include "tests/harness/harness.h"
#include "tests/harness/readers.h"

namespace {

/// A harness keeps all that is logged, so it is not kept for ever.
constexpr std::size_t longestLog = 20'000;

const InputReader* reader = nullptr;

/// libFuzzer ends with exit(), which destroys the program's statics. Quitting the app after that
/// would log through them, so the last harness is never destroyed: only its folder is removed.
Harness* harness = nullptr;

Harness& RunningApp() {
    if (!harness || harness->log().size() > longestLog) {
        delete harness;
        harness = new Harness();
        harness->StartApp();
    }
    return *harness;
}

void RemoveFolder() {
    std::error_code ignored;
    if (harness) std::filesystem::remove_all(harness->temporaryFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view name = *argc > 2 ? (*argv)[1] : "";
    const auto found = std::ranges::find(
        InputReaders(), name, [](const InputReader& each) { return std::string_view(each.name); });
    if (found == InputReaders().end()) {
        fmt::print(stderr, "usage: tumo-fuzz READER FOLDER|FILE [LIBFUZZER OPTIONS]\nReaders:");
        for (const InputReader& each : InputReaders()) fmt::print(stderr, " {}", each.name);
        fmt::print(stderr, "\n");
        std::exit(2);
    }
    reader = &*found;
    std::atexit(RemoveFolder);

    if (const Files::Path corpus = (*argv)[2]; !Files::Exists(corpus)) {
        Files::CreateFolder(corpus);
        int number = 0;
        for (const std::string& sample : reader->samples(RunningApp()))
            Files::Write(corpus / fmt::format("sample-{}", ++number), sample);
    }
    // The rest is libFuzzer's.
    (*argv)[1] = (*argv)[0];
    ++*argv;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->Read(RunningApp(), {data, data + size});
    return 0;
}
