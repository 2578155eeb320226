#include "platform/core/color.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/core/math.h"

Color Color::FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float offset) {
        const float sector = Math::Repeat(offset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
    const auto [low, high] = std::minmax({r, g, b});
    const float range = high - low;
    if (range <= 0 || high <= 0) return {0, 0, high};

    const float sector = high == r   ? (g - b) / range
                         : high == g ? 2 + (b - r) / range
                                     : 4 + (r - g) / range;
    return {Math::Repeat(sector / 6, 1), range / high, high};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return Rgb(value >> 8, (value & 0xff) / 255.f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
