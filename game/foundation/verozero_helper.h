#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "platform/core/color.h"

/// Tells which Verozero eats a vowel, and what its key, colour and name are. Vowels may come in
/// either case; keys must match exactly.
class VerozeroHelper {
public:
    /// The colour of what belongs to nobody.
    static constexpr Color nobodysColor{0.75f, 0.75f, 0.75f, 1};

    /// Empty if nobody eats it.
    static std::string GetVerozeroKeyByVowel(std::string_view vowel, Language language);
    /// These two log it when they find nobody, and give `none`.
    static ActorIndex GetActorIndexByVowel(std::string_view vowel, Language language);
    static ActorIndex GetActorIndexByVerozeroKey(std::string_view verozeroKey);

    static Color GetColorByVowel(std::string_view vowel, Language language);
    static Color GetColorByVerozeroKey(std::string_view verozeroKey);

    /// The main vowel of whoever eats the variant; else the variant itself, in lower case.
    static std::string GetVowelByVariant(std::string_view variant, Language language);
    /// Each vowel as the main vowel of the Verozero that eats it, without repeats.
    static std::vector<std::string> RemoveVowelVariants(const std::vector<std::string>& vowels,
                                                        Language language);

    /// In the current child's language. Throws ArgumentError if the actor is no Verozero.
    static std::string GetVerozeroDisplayNameByActorIndex(ActorIndex actor);
    /// The key of the Verozero whom a new child frees first: the one who comes first in the
    /// language.
    static std::string FirstCagedKey(Language language);
};
