/*
 * Builds a text field and a button, whose click passes the text to the shared UIWritingLock.
 */
#include "game/locks/panels/ui_word_test.h"

#include "game/locks/writing/ui_writing_lock.h"
#include "platform/ui/widgets/widgets.h"

void UIWordTest::OnStart() {
    const auto row = AddRow(sceneObject(), "Row", Place::Fill(), {.spacing = 12});
    inputField_ = AddTextField(row, "Word", Place::Wide(), {.placeholder = "A word to trace"});
    AddTextButton(row, "Accept", {}, {.text = "Trace"})
        ->onClick.Subscribe(this, &UIWordTest::Accept);
}

void UIWordTest::Accept() {
    std::string word = inputField_->text();
    // Spaces go wherever they stand, so "a b" is traced as "ab" and a field of spaces opens
    // nothing.
    std::erase(word, ' ');
    if (!word.empty()) UIWritingLock::instance->Show(word);
}
