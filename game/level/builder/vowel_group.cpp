/*
 * Gathers the words on and below its object once, on creation, and on start hands itself to the
 * level builder if there is one. Setting a vowel then rewrites all of those words in one style
 * drawn by chance.
 */
#include "game/level/builder/vowel_group.h"

#include "game/level/builder/level_builder.h"
#include "game/level/words/word.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"

void VowelGroup::OnCreate() {
    vowels_ = sceneObject()->GetAllInChildren<Word>();
}

void VowelGroup::OnStart() {
    if (LevelBuilder::instance) LevelBuilder::instance->RegisterVowelGroup(this);
}

void VowelGroup::SetVowels(const std::string& vowel) {
    enum class Style { Capitals, Small, ByTurns };
    using enum Style;
    // Capitals and small letters stand here twice, which makes each of them twice as likely as
    // turns.
    constexpr Style styles[]{Capitals, Capitals, Small, Small, ByTurns};
    const Style style = Random::Pick(styles);
    bool capitalsTurn = Random::Value() > 0.5f;

    for (const auto& word : vowels_) {
        const bool capital = style == ByTurns ? capitalsTurn : style == Capitals;
        // Flips at each word whatever the style, though only ByTurns reads it.
        capitalsTurn = !capitalsTurn;
        word->SetText(capital ? Unicode::ToUpper(vowel) : Unicode::ToLower(vowel));
        word->RegisterWord();
    }
}
