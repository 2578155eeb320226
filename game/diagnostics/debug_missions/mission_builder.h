#pragma once

#include <memory>
#include <string>
#include <vector>

struct Mission;

namespace Tamrion::Helpers {

/// Puts a developer's mission together, and leaves to chance what the developer left open.
class MissionBuilder {
public:
    MissionBuilder();

    /// 0 stands for a random one.
    MissionBuilder& SetSeed(int seed);
    /// An empty word is ignored.
    MissionBuilder& AddWord(const std::string& word);
    MissionBuilder& AddWords(const std::vector<std::string>& words);
    MissionBuilder& AddVowel(const std::string& vowel) { return AddVowels({vowel}); }
    /// The first vowels are taken as they are; later ones only if they are new.
    MissionBuilder& AddVowels(const std::vector<std::string>& vowels);
    MissionBuilder& SetConsonant(char32_t consonant);

    /// Completes it, in the current child's language.
    std::shared_ptr<Mission> Get();

private:
    std::shared_ptr<Mission> mission_;
};

}  // namespace Tamrion::Helpers
