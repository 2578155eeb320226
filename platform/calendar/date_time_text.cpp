// The written forms of dates and time spans.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/calendar/date_time.h"
#include "platform/core/error.h"
#include "platform/text/strings.h"

namespace {

// A tick is 100 ns, so seven digits write the fraction of a second exactly, one unit of the last
// digit for each tick.
constexpr int fractionDigits = 7;
constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Monday comes first because day 0, the first of January of year 1, is a Monday in this calendar:
// Format indexes the names by the day count modulo 7.
constexpr std::array<std::string_view, 7> weekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

/// Reads a text from the left. It remembers a mismatch, so a whole form is read and then checked.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool matchedAll() const { return matched_ && rest_.empty(); }

    // Leaves the text untouched on a mismatch and does not record it, so it suits optional parts;
    // Expect is for marks that must be there.
    bool Skip(std::string_view mark) {
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(mark.size());
        return true;
    }

    void Expect(std::string_view mark) { matched_ &= Skip(mark); }

    /// A number up to `largest`, and the mark that must follow it.
    int Number(int largest, std::string_view then = "") {
        // Where ParseInt gives nothing, -1 stands in and fails the range check. After any mismatch
        // the result is 0, so callers can go on calculating until matchedAll is asked.
        const int number = Strings::ParseInt(Digits()).value_or(-1);
        matched_ &= number >= 0 && number <= largest;
        Expect(then);
        return matched_ ? number : 0;
    }

    /// Which of the names comes next, counted from 1; 0 for none.
    int Name(const auto& names) {
        // The test itself consumes the name that it finds, and the search stops there, so one name
        // at most is taken. "Apr" is at index 3 and gives 4.
        const auto found = std::ranges::find_if(names, [&](auto name) { return Skip(name); });
        return found == names.end() ? 0 : found - names.begin() + 1;
    }

    /// "hh:mm[:ss[.fraction]]".
    TimeSpan TimeOfDay() {
        const int hours = Number(23, ":");
        const TimeSpan time = TimeSpan::FromMinutes(hours * 60 + Number(59));
        if (!Skip(":")) return time;
        const TimeSpan seconds = TimeSpan::FromSeconds(Number(59));
        if (!Skip(".")) return time + seconds;
        std::string fraction(Digits());
        matched_ &= !fraction.empty();
        // Padding on the right turns the digits into ticks: "5" becomes "5000000", half a second.
        // Digits after the seventh are cut off. An empty fraction becomes zeros, so the parse
        // below still has a number, though the mismatch is recorded.
        fraction.resize(fractionDigits, '0');
        return time + seconds + TimeSpan{*Strings::ParseInt(fraction)};
    }

    /// "+hh[[:]mm]" or the same with "-", if it comes next.
    std::optional<TimeSpan> Offset() {
        const bool behind = Skip("-");
        if (!behind && !Skip("+")) return {};
        const int hours = Strings::ParseInt(Digits(2)).value_or(-1);
        matched_ &= hours >= 0 && hours <= 14;
        // Hours take two digits at most, so "+0530" splits into 5 and 30. Whatever follows the
        // hours must be minutes; "+05" alone has none.
        const int minutes = Skip(":") || !rest_.empty() ? Number(59) : 0;
        return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
    }

private:
    std::string_view Digits(std::size_t most = std::string_view::npos) {
        const auto digits = rest_.substr(0, std::min(most, rest_.find_first_not_of("0123456789")));
        rest_.remove_prefix(digits.size());
        return digits;
    }

    // A view only: the text given to the constructor must outlive the scanner, which is why both
    // Parse functions keep the trimmed string in a local.
    std::string_view rest_;
    bool matched_ = true;
};

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // Ten million days are 8.64e18 ticks, which still fits in 64 bits with a time of day added.
    constexpr int mostDays = 10'000'000;
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    // A point before the first colon ends the days, as in "1.02:03"; in "02:03:04.5" it comes
    // later and starts a fraction. A missing point is found at npos, which is never less.
    const int days = trimmed.find('.') < trimmed.find(':') ? scanner.Number(mostDays, ".") : 0;
    const TimeSpan span = FromDays(days) + scanner.TimeOfDay();
    return scanner.matchedAll() ? std::optional(span) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    int year, month, day;
    // The weekday's name only selects this form; it is not compared with the date.
    if (scanner.Name(weekdays)) {
        scanner.Expect(", ");
        day = scanner.Number(31, " ");
        month = scanner.Name(months);
        scanner.Expect(" ");
        year = scanner.Number(9999);
    } else if (Strings::Contains(trimmed, "/")) {
        month = scanner.Number(12, "/");
        day = scanner.Number(31, "/");
        year = scanner.Number(9999);
    } else {
        year = scanner.Number(9999, "-");
        month = scanner.Number(12, "-");
        day = scanner.Number(31);
    }
    const TimeSpan time = scanner.Skip("T") || scanner.Skip(" ") ? scanner.TimeOfDay() : TimeSpan{};
    scanner.Skip(" ");
    const bool utc = scanner.Skip("Z") || scanner.Skip("GMT");
    const auto offset = utc ? std::nullopt : scanner.Offset();
    if (!scanner.matchedAll()) return {};

    // The scanner checks each number by itself, so 31 April gets this far. The constructor rejects
    // it, as it does month 0 from an unknown name, and the caller gets an empty result.
    try {
        const std::int64_t ticks = (DateTime(year, month, day) + time).ticks();
        // Taking the offset away gives the moment in UTC: 17:03 at +02:00 is 15:03. ToLocal then
        // expresses it in the zone in use here, so the clock may read differently from the text.
        if (offset) return DateTime(ticks - offset->ticks, DateTimeKind::Utc).ToLocal();
        return DateTime(ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    } catch (const ArgumentError&) {
        return {};
    }
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Takes one run of equal characters at a time. Pattern letters cannot be escaped; other
        // characters are copied as they are.
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        const auto number = [&](int value) { text += fmt::format("{:0{}}", value, run.size()); };
        const auto fraction = [&] {
            // Cuts and does not round: 1234567 ticks past the second give "123" for three digits.
            return fmt::format("{:0{}}", ticks_ % TimeSpan::ticksPerSecond, fractionDigits)
                .substr(0, run.size());
        };
        if (run == "MMM") {
            text += months[month() - 1];
        } else if (run == "ddd") {
            text += weekdays[TimeSpan{ticks_}.days() % 7];
        } else {
            switch (run.front()) {
                case 'y': number(year()); break;
                case 'M': number(month()); break;
                case 'd': number(day()); break;
                case 'H': number(hour()); break;
                case 'm': number(minute()); break;
                case 's': number(second()); break;
                case 'f': text += fraction(); break;
                case 'F':
                    text += Strings::TrimEnd(fraction(), U"0");
                    if (text.ends_with('.')) text.pop_back();
                    break;
                default: text += run;
            }
        }
    }
    return text;
}

std::string DateTime::ToIso8601() const {
    const std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? text + "Z" : text;
    // The sign is written apart from the parts, since half an hour behind UTC has 0 hours, which
    // would lose it.
    return fmt::format("{}{}{:02}:{:02}", text, offset_.ticks < 0 ? '-' : '+',
                       offset_.Abs().hours(), offset_.Abs().minutes());
}

std::string DateTime::ToRfc1123() const {
    // "GMT" stays out of the pattern, where its M would be replaced by the month.
    return (*this - offset_).Format("ddd, dd MMM yyyy HH:mm:ss") + " GMT";
}

std::string DateTime::ToString() const {
    return Format("MM/dd/yyyy HH:mm:ss");
}
