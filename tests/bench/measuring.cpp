/*
 * Holds the tools that the benchmarks share: clocks, statistics over repeated values, running
 * another program for its numbers, and printing results. Ask starts the program and times it up to
 * its first number, while EmptyShaderCache changes the environment that programs started during
 * its life inherit.
 */
#include "tests/bench/measuring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "tests/harness/sibling_program.h"

double MillisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double MillisecondsFor(clockid_t clock, const std::function<void()>& work) {
    const double start = MillisecondsOn(clock);
    work();
    return MillisecondsOn(clock) - start;
}

namespace {

constexpr const char* shaderCacheVariable = "MESA_SHADER_CACHE_DIR";

}  // namespace

EmptyShaderCache::EmptyShaderCache() {
    std::string folder = (std::filesystem::temp_directory_path() / "tumo-shaders-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the string must be writable. It
    // comes before the environment is touched, so a failure leaves that as it was.
    if (!mkdtemp(folder.data())) throw Error("Cannot make a folder for the shader cache");
    folder_ = folder;
    // Copied, as the setenv below may invalidate the pointer.
    if (const char* before = std::getenv(shaderCacheVariable)) before_ = before;
    setenv(shaderCacheVariable, folder_.c_str(), 1);
}

EmptyShaderCache::~EmptyShaderCache() {
    if (before_) {
        setenv(shaderCacheVariable, before_->c_str(), 1);
    } else {
        unsetenv(shaderCacheVariable);
    }
    // With an error code remove_all does not throw for a file it cannot delete, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

double Series::Percentile(double share) const {
    if (values_.empty()) throw InvalidOperationError("Nothing was measured");
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Rounds to the nearest rank: the median of 3 values is index 1 (0.5 * 2 + 0.5 = 1.5, cut to
    // 1), and of 4 the upper middle one, index 2.
    return sorted[static_cast<std::size_t>(share * (sorted.size() - 1) + 0.5)];
}

double Series::Mean() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0) / values_.size();
}

Answer Ask(const std::string& program, std::vector<std::string> arguments) {
    const double start = MillisecondsOn(CLOCK_MONOTONIC);
    SiblingProgram asked(program, std::move(arguments), STDOUT_FILENO);
    Answer answer;
    // A duplicate, so that fclose closes only this copy of the descriptor.
    std::FILE* output = fdopen(dup(asked.output()), "r");
    const bool answered = std::fscanf(output, "%lf", &answer.value) == 1;
    // Taken as soon as the first number is read, so the rest of the program's run is not counted.
    answer.milliseconds = MillisecondsOn(CLOCK_MONOTONIC) - start;
    if (answered && std::fscanf(output, "%lf", &answer.next) != 1) answer.next = 0;
    for (double more = 0; answered && std::fscanf(output, "%lf", &more) == 1;)
        answer.more.push_back(more);
    std::fclose(output);
    if (!answered || asked.Wait() != 0) throw Error(program + " failed");
    return answer;
}

void Report(std::string_view name, double value, std::string_view working) {
    // Two decimals at most: 1.23456 prints as 1.23, and 2.5 as 2.5.
    fmt::print("{} {:g}\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
    fmt::print(stderr, "    {}\n", working);
}
