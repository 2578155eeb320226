/*
 * Checks typing, pasting, caret movement and the end of editing in text fields. Keys reach a field
 * only while it is focused, by a tap or by Focus. Lengths and caret positions count characters,
 * not bytes, which the non-ASCII letters bring out.
 */
#include "tests/platform/ui/ui_test.h"

namespace {

using TextInputTest = UiTest;
using testing::ElementsAre;

TEST_F(TextInputTest, EditsByCharacters) {
    const auto input =
        AddTextField(canvas, "Name", {}, {.placeholder = "Name", .characterLimit = 5});
    Type("lost");
    EXPECT_TRUE(input->placeholder->isEnabled());
    Tap("Name");
    Type("Åsä");
    PressKey(KeyCode::Backspace);
    PressKey(KeyCode::LeftArrow);
    // The caret stands between the two letters left, "Å" and "s", and the limit of 5 lets in three
    // of the five typed. The first Delete below removes the "s"; the second, at the end, does
    // nothing, as does Backspace at the start.
    Type("øøøøø");
    EXPECT_EQ(input->text(), "Åøøøs");
    PressKey(KeyCode::Delete);
    PressKey(KeyCode::Delete);
    PressKey(KeyCode::Home);
    PressKey(KeyCode::Backspace);
    PressKey(KeyCode::Delete);
    EXPECT_EQ(input->label->text(), "øøø");
    EXPECT_FALSE(input->placeholder->isEnabled());

    Tap(Spot(input, {150, 0}));
    EXPECT_EQ(input->caretPosition(), 3);
}

TEST_F(TextInputTest, PastesPlainTextOnOneLine) {
    const auto input = AddTextField(canvas, "Name", {});
    Tap("Name");
    // The tag stays as literal text, the letter and its combining ring count as one character, the
    // line break becomes a single space and the control character is dropped. That leaves six
    // characters.
    Input::SetClipboard("<b>A\u030A\r\n\x07s");
    // Control is posted as down without a release, so it is still held when V arrives.
    Input::PostKey(KeyCode::LeftControl, true);
    PressKey(KeyCode::V);
    EXPECT_EQ(input->text(), "<b>Å s");
    EXPECT_EQ(input->label->block().characters().size(), 6u);
}

TEST_F(TextInputTest, EditingEndsOnceHoweverItEnds) {
    const auto input = AddTextField(canvas, "Name", {});
    Hear(input->onSubmit, "submit");
    Hear(input->onEndEdit, "end");
    const std::function<void()> endings[] = {
        [&] { PressKey(KeyCode::Return); },
        [&] { PressKey(KeyCode::Escape); },
        [&] { Tap({0.1f, 0.1f}); },
        [&] { input->sceneObject()->SetActive(false); },
    };
    for (const auto& end : endings) {
        input->Focus();
        Type("a");
        end();
        Type("b");
        EXPECT_FALSE(input->isFocused());
    }
    EXPECT_EQ(input->text(), "aaaa");
    EXPECT_THAT(heard, ElementsAre("submit", "end", "end", "end", "end"));

    // The last ending left the field inactive. A focus asked for now takes effect once it is
    // active again.
    input->Focus();
    input->sceneObject()->SetActive(true);
    EXPECT_TRUE(input->isFocused());
}

TEST_F(TextInputTest, KeepsTheCaretInView) {
    for (const bool multiLine : {false, true}) {
        const auto input = AddTextField(canvas, "Note", {}, {.multiLine = multiLine});
        const auto caretShows = [&] {
            return input->uiRect()->worldBounds().Contains(
                input->caret->sceneObject()->position2D());
        };
        input->Focus();
        for (int line = 0; line < 8; ++line) {
            Type("many words ");
            if (multiLine) PressKey(KeyCode::Return);
        }
        EXPECT_EQ(input->label->block().lineCount(), multiLine ? 9 : 1);
        EXPECT_TRUE(caretShows());
        PressKey(KeyCode::Home);
        EXPECT_TRUE(caretShows());
        PressKey(KeyCode::DownArrow);
        // Home goes to the start of the whole text. Each line holds 11 characters and a line
        // break, so the second starts at 12; a single line has nowhere to go and stays at 0.
        EXPECT_EQ(input->caretPosition(), multiLine ? 12 : 0);
    }
}

}  // namespace
