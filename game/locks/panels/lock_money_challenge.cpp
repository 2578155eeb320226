/*
 * Shows up to four random keyholes at the start; a key click then shows the labels of those that
 * are active.
 */
#include "game/locks/panels/lock_money_challenge.h"

#include <span>

#include "platform/core/random.h"

namespace {
constexpr int wordCount = 4;
/// A sixth keyhole is never among those shown.
constexpr std::size_t mostCandidates = 5;
}  // namespace

void LockMoneyChallenge::OnStart() {
    // Shuffling a copy leaves WordKeyHoles in order, so its indices still match those of
    // VisibleWordLabels.
    auto keyholes = WordKeyHoles;
    auto candidates = std::span(keyholes).first(std::min(mostCandidates, keyholes.size()));
    Random::Shuffle(candidates);
    for (int i = 0; i < std::ssize(keyholes); i++) keyholes[i]->SetActive(i < wordCount);
}

void LockMoneyChallenge::On_KeyClicked() {
    for (std::size_t i = 0; i < WordKeyHoles.size(); i++) {
        if (WordKeyHoles[i]->activeSelf()) VisibleWordLabels.at(i)->SetActive(true);
    }
}
