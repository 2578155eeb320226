#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/numbers/bezier_curve.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/resources.h"
#include "platform/text/font.h"

namespace Tamrion::WritingLock {

/// How each letter is written, and who writes it.
class WritingLockDataObject final : public DataAsset {
public:
    static constexpr const char* resourceName = "WritingLockDataObject";
    /// The strokes lie on this font's glyphs, at this size, with the pen at the origin.
    static constexpr Font font = Font::bold;
    static constexpr float em = 100;

    struct CharacterInfo {
        /// Of the line.
        Color color;
        /// Empty for a letter that no Verozero eats.
        Sprite sprite;
    };

    struct LetterInfo {
        char32_t letter = 0;
        /// In the order of writing.
        std::vector<BezierCurve> path;
        CharacterInfo character;
    };

    /// What one lock asks for.
    struct Bundle {
        std::string text;
        std::vector<LetterInfo> letters;
    };

    static std::shared_ptr<WritingLockDataObject> Load();
    /// Throws FormatError if the file is faulty.
    static std::shared_ptr<WritingLockDataObject> Read();

    /// An accented letter that has no strokes of its own gets its base letter's and its accent's.
    std::optional<std::vector<BezierCurve>> FindStrokes(char32_t letter) const;
    /// In the current child's language.
    CharacterInfo GetCharacter(char32_t letter) const;
    /// For a letter without strokes it logs an error, and gives another's.
    LetterInfo GetLetter(char32_t letter) const;
    Bundle GetBundle(const std::string& text) const;

private:
    Color fallbackColor_;
    /// Sprites by Verozero key.
    std::map<std::string, std::string> characters_;
    std::map<char32_t, std::vector<BezierCurve>> letters_;
    /// By combining mark.
    std::map<char32_t, std::vector<BezierCurve>> accents_;
    std::map<char32_t, Vec2> accentPlaces_;
};

}  // namespace Tamrion::WritingLock
