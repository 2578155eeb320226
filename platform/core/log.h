#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/event.h"

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    std::string text;
    std::string stackTrace;  ///< Best effort; empty for plain messages and warnings.
    LogKind kind = LogKind::Log;
};

/// The app's log. With one argument the text is taken as it is; with more it is a format.
class Log {
public:
    /// Raised at once for every message. A handler may log; it then hears that message too.
    static inline Event<const LogEntry&> onMessage;

    static void Write(LogKind kind, std::string_view text);

    static void Info(std::string_view text) { Write(LogKind::Log, text); }
    static void Warning(std::string_view text) { Write(LogKind::Warning, text); }
    static void Error(std::string_view text) { Write(LogKind::Error, text); }
    static void Assert(bool condition, std::string_view text);
    /// Logs an exception without throwing it; by default the one being handled.
    static void Exception(const std::exception_ptr& error = std::current_exception());

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

/// Runs a callback on behalf of the frame loop: what it throws is logged, and the game goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::Exception();
    }
}
