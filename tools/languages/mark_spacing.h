#pragma once

#include <string>
#include <string_view>

#include "tools/languages/source.h"

namespace Languages {

/// How a language sets "!", "?", ":" and ";" apart from the word before them. French puts a space
/// there, and it must be one that does not break, or the mark could begin a line of its own. Most
/// languages put none, and Canadian French one only before ":".
class MarkSpacing {
public:
    static constexpr std::u32string_view marks = U"!?:;";
    static constexpr char32_t noBreak = U'\u00A0';

    /// No space before any mark.
    MarkSpacing() = default;
    /// From the setting that lists the marks that are set apart: "! ? : ;".
    explicit MarkSpacing(const Text& setting);

    /// Refuses a space before a mark that is not the one that this language puts there.
    void Check(const Text& text) const;
    /// A base language's text, spaced as this language spaces it: where the base puts a space
    /// before a mark, this language puts its own, or none.
    std::string Respaced(std::string_view text) const;

private:
    bool IsSpaced(char32_t mark) const { return spaced_.find(mark) != std::u32string::npos; }

    std::u32string spaced_;
};

}  // namespace Languages
