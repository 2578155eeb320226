#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The clock of the time that this thread has really run, which other programs disturb least.
inline constexpr clockid_t threadClock = CLOCK_THREAD_CPUTIME_ID;

double MillisecondsOn(clockid_t clock);
double MillisecondsFor(clockid_t clock, const std::function<void()>& work);

/// Repeated measurements of one thing.
class Series final {
public:
    void Add(double value) { values_.push_back(value); }
    /// The value that this share of them does not exceed. Throws if there are none.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
    double Mean() const;
    /// In the order added.
    const std::vector<double>& values() const { return values_; }

private:
    std::vector<double> values_;
};

/// What another process printed first, and how long after its start.
struct Answer {
    double value = 0;
    /// The number after that, if it printed one.
    double next = 0;
    /// The numbers after those two.
    std::vector<double> more;
    double milliseconds = 0;
};

/// Runs a program that lies beside this one to its end. Throws if it fails or prints no number.
Answer Ask(const std::string& program, std::vector<std::string> arguments = {});

/// While it lives, the programs that this one starts find the graphics driver's cache of compiled
/// shaders empty, as on a new machine, and what they leave there goes with it.
class EmptyShaderCache final {
public:
    EmptyShaderCache();
    ~EmptyShaderCache();
    EmptyShaderCache(const EmptyShaderCache&) = delete;
    EmptyShaderCache& operator=(const EmptyShaderCache&) = delete;

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};

/// A figure goes to the standard output; what it was worked out from goes to the standard error.
void Report(std::string_view name, double value, std::string_view working);
