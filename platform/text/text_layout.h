#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/text/text_style.h"

class DrawList;
class Texture;

/// One character of a text that has been set. Tags are not characters; blanks and line breaks are.
struct PlacedCharacter {
    char32_t character = 0;
    Font font;
    float size = 0;              ///< The length of its em.
    std::optional<Color> color;  ///< From a tag.
    int line = 0;
    Vec2 origin{};  ///< The pen, on the baseline.
    float advance = 0;
    Rect ink;  ///< Tight round what is drawn; without area for a blank.

    bool isBlank() const { return ink.width() <= 0; }
};

/// A text set in a rectangle: what world text and UI labels are made of.
///
/// Change the fields freely. Whatever is read afterwards is up to date, since the text is set again
/// when it is next needed. Measuring needs no screen and draws no glyph.
class TextBlock {
public:
    std::string text;
    TextStyle style;
    /// The style's sizes are in the units of this rectangle, and so is all that is measured.
    Rect rect;

    const std::vector<PlacedCharacter>& characters() const;
    /// For measuring: a quad round the ink of each character that is not blank, in the text's
    /// order. Vertex 4i is a bottom left corner and 4i + 2 a top right one.
    const Mesh& mesh() const;
    /// Round the ink of all characters.
    Rect inkBounds() const;
    /// Round the lines: as wide as their advances and as high as the font, whatever the letters.
    Rect bounds() const;
    /// 0 for an empty text.
    int lineCount() const;
    /// The style's size, or the one that best fit has chosen.
    float fontSize() const;

    /// The room that it takes without wrapping, and the height when wrapped at a width. Neither
    /// depends on `rect`; with best fit they are for the largest size.
    Vec2 preferredSize() const;
    float PreferredHeight(float width) const;

    /// A line-high rectangle without width before the character of that index, which is clamped.
    /// The number of characters gives the end of the text.
    Rect CaretAt(int index) const;
    /// The index of the caret position nearest to a point.
    int CaretNear(Vec2 point) const;

    /// What to draw, shadow and outline included. All texts share the texture.
    struct Picture {
        Mesh mesh;
        std::shared_ptr<Texture> texture;
        /// Whether it holds every glyph: one that may leave some out lacks those still rendered.
        bool isWhole = true;
    };
    /// Makes the glyphs that have not been drawn before, so ask only when drawing; or, if it may
    /// leave out those yet to be rendered, asks for them to be rendered beside the frames.
    const Picture& picture(bool mayLeaveOut = false) const;
    /// In a frame that need not wait for its glyphs, one behind a cover or shown in the window, a
    /// text whose glyphs are still being rendered shows as it was last drawn whole, or not at all
    /// if it never was: never with letters missing.
    void Draw(DrawList& list, const Mat4& toWorld, Color tint = {}) const;
    /// Asks for the glyphs that drawing it will need, to be rendered beside the frames: a text
    /// that is yet to show then shows whole when it first does.
    void PrepareGlyphs() const;

private:
    struct Setting;
    struct Painting;
    const Setting& setting() const;

    mutable std::shared_ptr<const Setting> setting_;
    mutable std::shared_ptr<const Painting> painting_;
    /// The latest that held every glyph.
    mutable std::shared_ptr<const Painting> whole_;
};
