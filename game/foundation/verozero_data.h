#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "platform/core/color.h"
#include "platform/storage/json_fwd.h"

/// Who one vowel creature is: its key, its colour, and in each language its name and its diet.
class VerozeroData {
public:
    /// Its vowel, or "$" for each of the trio.
    std::string verozeroKey;
    ActorIndex actorIndex = ActorIndex::none;
    Color color;

    /// In lower case, the main vowel first. Empty in a language that it has no part in.
    const std::vector<std::string>& GetConsumableVowels(Language language) const;
    /// Its main vowel. Throws ArgumentError in a language that it has no part in.
    const std::string& GetVowel(Language language) const;

    std::string GetName(Language language) const;
    /// In the current child's language.
    std::string GetName() const;

    void Describe(JsonFields& f);

private:
    std::map<Language, std::string> names_;
    std::map<Language, std::vector<std::string>> edibles_;
};

/// The records of all nine Verozeros, from `assets/data/VerozeroData.json`.
class VerozeroDataLibrary {
public:
    static constexpr const char* resourcePath = "VerozeroData";

    /// They stay where they are until the app ends.
    static const std::vector<VerozeroData>& data();
};
