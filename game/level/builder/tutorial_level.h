#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "platform/scene/behaviour.h"

struct Level;

/// One mission of the tutorial in one language.
struct TutorialLevelData {
    std::shared_ptr<Level> level;
    std::vector<std::string> vowels;
    std::string crystalConsonant;
};

/// One mission of the tutorial, in every language.
class TutorialLevel final : public Behaviour {
public:
    std::map<Language, TutorialLevelData> data;

    /// Null, with an error in the log, if there is none.
    const TutorialLevelData* GetTutorialLevelDataForLanguage(Language language) const;
};
