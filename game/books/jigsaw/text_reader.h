#pragma once

#include <string>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "platform/scene/behaviour.h"

namespace Tumo::Jigsaw::V2 {

/// Has the narrator say the sound of a group of letters, and gives the seconds that takes.
float PlayPhonic(const std::string& phonetic);

/// A letter that bounces as it is read.
class ReadableLetter final : public Behaviour {
public:
    explicit ReadableLetter(char32_t letter) : letter_(letter) {}

    /// Gives the seconds to wait before going on.
    float Read(bool sound, float punchDelay);

private:
    char32_t letter_;
};

/// Reads a given group when the child reaches it, and at the end each letter and then the word.
class TextReader final : public ComponentBase {
public:
    void CleanUp() override { StopAllRoutines(); }

private:
    void Register() override;
    void OnLetterSlotted();
    /// A group is read at its first letter.
    Routine Read(int index);
    Routine ReadNextPrefills(int from);
    Routine ReadWord();

    RoutineHandle prefillRoutine_;
};

}  // namespace Tumo::Jigsaw::V2
