#pragma once

#include "game/save/curriculum/test_type.h"

namespace Tumo::Progression {

/// The difficulty model of the padlock and the spinner lock.
class Progression {
public:
    /// Padlock and spinner in turn, for as long as the app runs.
    static TestType GetNextTestType();
};

}  // namespace Tumo::Progression
