/*
 * Draws one plate in its different looks and tells whether the key's tip is on it. The look picks
 * the sprite and whether the word is seen, and both the wrong and the solved ending go through it.
 */
#include "game/locks/padlock/plate_lock_keyhole.h"

#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/save/save_manager.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

namespace {
/// On a brighter colour than this, such as Zevo's yellow, a white letter cannot be read.
constexpr float brightestUnderWhite = 0.6f;

// The weights add up to 1, so white gives 1. Pure yellow gives 0.89 and keeps its letter's colour,
// while pure blue gives 0.11 and gets a white letter.
float Brightness(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}
}  // namespace

bool PlateLockKeyhole::IsTouchedBy(Vec3 keyTip) const {
    // A blanked plate is never hit, so a key dropped there finds no keyhole.
    return isEnabled && Get<UiRect>()->ContainsWorldPoint(keyTip);
}

void PlateLockKeyhole::SetBackground(Background look) {
    background->SetSprite(look == Background::Normal      ? "locks/pieces/plate"
                          : look == Background::Highlight ? "locks/pieces/plate-lit"
                                                          : "locks/pieces/plate-blank");
    text->SetEnabled(look != Background::Blank);
}

void PlateLockKeyhole::DisableChoice() {
    isEnabled = false;
    SetBackground(Background::Blank);
    hole->SetActive(false);
}

void PlateLockKeyhole::ShowSolved() {
    SetBackground(Background::Highlight);
    const Language language = SaveManager::currentProfile()->language;
    const std::string& word = text->text();
    // Length is counted in characters, as an accented vowel may take several bytes. Longer words
    // and consonants just stay lit.
    if (Unicode::Length(word) > 1 || !StringExtensionMethods::IsVowel(word, language)) return;
    const Color color = VerozeroHelper::GetColorByVowel(word, language);
    background->SetColor(color);
    if (Brightness(color) < brightestUnderWhite) text->SetColor(Color::white);
}
