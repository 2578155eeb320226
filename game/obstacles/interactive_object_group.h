#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class GroupableElement;
struct LevelPiece;

/// Several alternatives in one spot, of which a mission keeps one. They are its children, or cages
/// in holders that are. All are switched off until the mission's seed is known.
class InteractiveObjectGroup final : public Behaviour {
public:
    Ref<GroupableElement> chosenElement;

private:
    struct Candidate {
        Ref<GroupableElement> element;
        Ref<SceneObject> object;
    };

    void OnCreate() override;
    void Choose();

    std::vector<Candidate> candidates_;
};

/// Makes a rectangle the group of the pieces whose points lie in it.
void BuildGroup(const LevelPiece& piece);
