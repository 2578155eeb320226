#pragma once

#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/storage/json_fwd.h"

/// How a word is sounded out: a record of a language's "phoneticDictonary".
struct PhoneticDictonaryEntry {
    std::string word;
    /// The written segments, and for each the name of its clip among the narrator's phonetics.
    std::vector<std::string> spelling;
    std::vector<std::string> phonems;

    void Describe(JsonFields& f);
};

struct PhoneticTranslation {
    std::string phonic;
    std::string digraph;
};

/// How the sounds that take two letters are written.
class PhoneticTranslations final : public DataAsset {
public:
    std::vector<PhoneticTranslation> translations;
};
