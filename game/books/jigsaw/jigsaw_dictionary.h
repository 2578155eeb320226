#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/storage/json_fwd.h"

enum class Language;

namespace Tumo::Jigsaw::V2 {

/// The groups of a word's letters that spell one sound, such as "sh", or the "a" and "e" of "take".
class Connection final {
public:
    struct IndexConnection {
        /// Ascending. The dictionaries spell it so.
        std::vector<int> indicies;
        /// The name of its sound; empty if it has none.
        std::string phonetic;

        bool hasPhonetic() const { return !phonetic.empty(); }
        int GetEarliestIndex() const { return indicies.front(); }
        bool Contains(int index) const;
        void Describe(JsonFields& f);
    };

    std::vector<IndexConnection> connections;

    /// The first group that holds it; null if none does.
    const IndexConnection* GetConnectionContainingIndex(int index) const;
    /// Drops the groups that are empty, or that reach outside a word of this length.
    void KeepWithin(int length);
    void Describe(JsonFields& f);
};

/// What the spelling of a word does not tell.
struct WordProperties {
    std::string name;
    Connection connections;
    /// The letters that the child is given.
    std::vector<int> prefilled;

    void Describe(JsonFields& f);
};

struct JigsawDictionary {
    std::vector<WordProperties> words;

    void Describe(JsonFields& f);
};

/// Looks words up in the jigsaw dictionaries, of which one is loaded at a time. A language without
/// one has no entries.
namespace SplitDigraphLookup {
std::string GetPath(Language language);
const JigsawDictionary& GetJigsawDictionary(Language language);
/// Case is ignored.
std::optional<WordProperties> GetWordProperties(std::string_view word, Language language);
}  // namespace SplitDigraphLookup

}  // namespace Tumo::Jigsaw::V2
