/*
 * Lays out one block of text again and again and reads back its lines, characters, quads and
 * carets. The block's text, rectangle and style are plain fields that the tests set directly, so
 * each query has to answer for the values of that moment. Expected widths come from the font's own
 * advances rather than from fixed numbers, which keeps the tests valid for another font file.
 */
#include "platform/text/text_layout.h"

#include "platform/text/unicode.h"
#include "tests/harness/app_test.h"

namespace {

class TextLayoutTest : public AppTest {
protected:
    TextLayoutTest() {
        // The size and the rectangle's corner at the origin are what the tests below reckon with.
        block.style.size = 100;
        block.rect = {{0, 0}, {1000, 500}};
    }

    /// The characters, with "|" where a new line begins.
    std::string Lines() const {
        std::string lines;
        int line = 0;
        for (const PlacedCharacter& placed : block.characters()) {
            // The exchange stores the new line number and yields the old one, so a bar is added
            // once per change. A "\n" belongs to the line it ends: "o\n\no" reads "o\n|\n|o".
            if (std::exchange(line, placed.line) != placed.line) lines += '|';
            lines += Unicode::Encode(placed.character);
        }
        return lines;
    }

    TextBlock block;
};

constexpr float tolerance = 0.01f;

TEST_F(TextLayoutTest, EveryWeightHasTheLettersOfAllLanguages) {
    const std::string letters = "azæøåäöüéèêëàâáãçîïíôóõùûúÿœñßąćęłńśźżšž¿¡«»’“”–…€";
    for (const Font font : {Font::normal, Font::bold, Font::thin}) {
        for (const char32_t letter : Unicode::Decode(letters + Unicode::ToUpper(letters))) {
            EXPECT_TRUE(font.HasGlyph(letter)) << Unicode::Encode(letter);
        }
    }
    EXPECT_FALSE(Font::normal.HasGlyph(U'猫'));
}

TEST_F(TextLayoutTest, HasOneQuadForEachVisibleCharacterAndAdvancesAddUp) {
    block.text = "Å fig";
    const auto& vertices = block.mesh().vertices;
    // Four characters have ink and the space has none: 4 quads of 4 vertices.
    ASSERT_EQ(vertices.size(), 16u);
    // The "g" is the fifth character but the fourth quad, which begins at vertex 12. Its lowest
    // corner comes first and the opposite one two vertices later.
    const PlacedCharacter& g = block.characters()[4];
    EXPECT_EQ(Vec2(vertices[12].position), g.ink.min);
    EXPECT_EQ(Vec2(vertices[14].position), g.ink.max);
    // The y axis points up, so the tail of the "g" lies below its origin on the baseline.
    EXPECT_LT(g.ink.min.y, g.origin.y - 10);
    EXPECT_NEAR(g.origin.x - block.bounds().min.x, Font::normal.Advance("Å fi"), tolerance);
    EXPECT_NEAR(block.preferredSize().x, Font::normal.Advance(block.text), tolerance);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsOrElseWithinOne) {
    // Exactly as wide as the first case, which must still fit. Spaces at a line's end may hang
    // over the edge, and a word too long for a line first moves to a new one and then breaks after
    // four letters.
    block.rect.max.x = Font::normal.Advance("oo oo");
    const std::pair<const char*, const char*> cases[] = {
        {"oo oo", "oo oo"},      {"oo oo   oo", "oo oo   |oo"},
        {"o\n\no", "o\n|\n|o"},  {"o oooooo", "o |oooo|oo"},
        {"oo-ooo", "oo-|ooo"},   {"o oo\u00A0o", "o |oo\u00A0o"},
        {"oo oo !", "oo oo |!"}, {"oo oo\u00A0!", "oo |oo\u00A0!"},
    };
    for (const auto& [text, lines] : cases) {
        block.text = text;
        EXPECT_EQ(Lines(), lines);
    }
    // A space that does not break is as wide as one that does.
    EXPECT_NEAR(Font::normal.Advance("oo\u00A0!"), Font::normal.Advance("oo !"), tolerance);
    // Even without any width a line takes one character, so the layout comes to an end.
    block.rect = {};
    block.text = "oo";
    EXPECT_EQ(block.lineCount(), 2);
    block.style.wrap = false;
    EXPECT_EQ(block.lineCount(), 1);
    block.text = "";
    EXPECT_EQ(block.lineCount(), 0);
}

TEST_F(TextLayoutTest, AlignsLinesOrInk) {
    using H = TextStyle::Horizontal;
    using V = TextStyle::Vertical;
    const auto align = [&](H horizontal, V vertical) {
        block.style.horizontal = horizontal;
        block.style.vertical = vertical;
    };
    // The "j" has ink to the left of centre in its measured box, and the space widens the box
    // further. Centring the box therefore leaves the ink off centre by more than 2.
    block.text = "j ";
    align(H::Left, V::Bottom);
    EXPECT_NEAR(glm::length(block.bounds().min), 0, tolerance);
    align(H::Right, V::Top);
    EXPECT_NEAR(glm::distance(block.bounds().max, block.rect.max), 0, tolerance);
    align(H::Center, V::Middle);
    EXPECT_NEAR(glm::distance(block.bounds().center(), block.rect.center()), 0, tolerance);
    EXPECT_GT(glm::distance(block.inkBounds().center(), block.rect.center()), 2);
    // These two modes go by the ink instead of the measured box.
    align(H::GeometryCenter, V::Midline);
    EXPECT_NEAR(glm::distance(block.inkBounds().center(), block.rect.center()), 0, tolerance);

    block.text = "a\nb";
    block.style.lineSpacing = 2;
    // The first line counts one line height and the second two: 100 * (1 + 2).
    EXPECT_NEAR(block.PreferredHeight(1000), 300 * Font::lineHeight, tolerance);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    block.style.bestFit = {.minSize = 10, .maxSize = 80};
    block.text = "a crocodile";
    EXPECT_EQ(block.fontSize(), 80);
    // At 50 the long word just fills the width; any larger size would break it, while the "a" may
    // go to a line of its own.
    block.rect.max.x = Font::normal.Advance("crocodile", 50);
    EXPECT_EQ(block.fontSize(), 50);
    EXPECT_EQ(Lines(), "a |crocodile");
    // Now the height decides: at 20 both words share one line, which fills it.
    block.rect.max.y = 20 * Font::lineHeight;
    EXPECT_EQ(block.fontSize(), 20);
    // Nothing fits here, and the smallest size is used all the same.
    block.rect.max = {1, 1};
    EXPECT_EQ(block.fontSize(), 10);
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagShows) {
    // The inner colour gives way to the outer one at its closing tag, so "d" is half-transparent
    // red again. The last "</b>" closes nothing, yet is not shown.
    block.text = "<color=#FF000080>a<b><size=50%>b<color=lime>c</color></size></b>d</color></b>e";
    ASSERT_EQ(Lines(), "abcde");
    const auto placed = block.characters();
    EXPECT_EQ(placed[1].font, Font::bold);
    EXPECT_EQ(placed[1].size, 50);
    EXPECT_EQ(placed[2].color, Color::Rgb(0x00ff00));
    EXPECT_EQ(placed[3].color, Color::Parse("#FF000080"));
    EXPECT_EQ(placed[3].font, Font::normal);
    EXPECT_FALSE(placed[4].color);

    block.style.wrap = false;
    // An unknown name, a size that is no number, a bad colour and a tag without its end are all
    // shown as typed.
    block.text = "1<2 <x> <size=nan><color=#GG><b";
    EXPECT_EQ(Lines(), block.text);
    block.text = "<b>a";
    block.style.richText = false;
    EXPECT_EQ(Lines(), block.text);
}

TEST_F(TextLayoutTest, TheBaseAlphaFadesTaggedTextAndItsOutline) {
    block.text = "<color=#FF0000>a";
    block.style.outline = TextStyle::Outline{};
    block.style.color = Color::Rgb(0x0000ff, 0.5f);
    // The rim's quad comes before the letter's, so the letter is drawn over it. The tag replaces
    // the blue but not the alpha of 0.5.
    EXPECT_EQ(block.picture().mesh.vertices.at(0).color, Color::white.WithAlpha(0.5f));
    EXPECT_EQ(block.picture().mesh.vertices.at(4).color, Color::Rgb(0xff0000, 0.5f));
    // A fully clear text yields nothing to draw but is still laid out.
    block.style.color = Color::clear;
    EXPECT_TRUE(block.picture().mesh.vertices.empty());
    EXPECT_EQ(block.mesh().vertices.size(), 4u);
}

TEST_F(TextLayoutTest, EveryCaretPositionIsFoundAgain) {
    for (const std::string text : {"", "Åsa ", "ab\n\ncd\n"}) {
        block.text = text;
        // The end of the text is a caret position too, hence "<=". After a final line break it
        // lies on an empty line.
        for (int index = 0; index <= Unicode::Length(text); ++index) {
            EXPECT_EQ(block.CaretNear(block.CaretAt(index).center() + Vec2(3, 5)), index) << text;
        }
    }
}

}  // namespace
