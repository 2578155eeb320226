#include "game/level/verozero/verozero_pool.h"

#include <ranges>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/verozero_helper.h"
#include "platform/core/log.h"
#include "platform/text/unicode.h"

Ref<Verozero> VerozeroPool::GetVerozeroByKey(const std::string& verozeroKey) const {
    const std::string key = verozeroKey == "$"
                                ? verozeroKey
                                : VerozeroHelper::GetVerozeroKeyByVowel(
                                      verozeroKey, LocalizationManager::GetLanguage());
    for (const auto& verozero : std::views::reverse(verozerosInScene)) {
        if (verozero && verozero->verozeroKey == key) return verozero;
    }
    Log::Error("Verozero not found by key: {}", verozeroKey);
    return {};
}

bool VerozeroPool::CheckIfVerozeroInView(const Ref<Verozero>& verozero) const {
    return verozero && std::ranges::count(verozerosInView, verozero) > 0;
}

Ref<Verozero> VerozeroPool::WhoEats(const std::string& vowel) const {
    const Language language = LocalizationManager::GetLanguage();
    for (const auto& verozero : verozerosInScene) {
        if (!verozero) continue;
        for (const VerozeroData& data : verozero->verozeroData) {
            if (std::ranges::count(data.GetConsumableVowels(language), Unicode::ToLower(vowel))) {
                return verozero;
            }
        }
    }
    return {};
}
