#pragma once

#include <vector>

#include "game/obstacles/traps/trap_base.h"
#include "platform/core/static.h"
#include "platform/physics/contact_listener.h"

class Word;

/// A loose box with letters frozen in it. Solving its lock spills them and pays a coin more than
/// the level's last box did; a trap's door smashes it for nothing.
class LetterTrap final : public TrapBase, public IContactListener {
public:
    Ref<SceneObject> touchableArea;
    /// Has the letters as its children, or an AreaLetterSpawner that makes them.
    Ref<SceneObject> letterArea;

    bool IsSolved() const override { return solved_; }
    const std::vector<Ref<Word>>& GetContent() const { return words_; }
    void ForceOpen();

    void SetVowel(const std::string& newVowel) override;
    void RegisterSelf() override;

    void OnCollisionEnter(const Collision& collision) override;

private:
    static inline Static<int> reward_;

    void OnCreate() override { SetWordsFrozen(true); }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTouched() override { AttemptToUnlock(); }
    void OnUnlocked() override;

    void LineUpWords() const;
    void SetWordsFrozen(bool frozen) const;

    std::vector<Ref<Word>> words_;
    bool solved_ = false;
};
