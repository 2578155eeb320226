#pragma once

#include <memory>

#include "platform/scene/behaviour.h"

class Label;

namespace Tumo::Jigsaw::V2 {

class JigsawCrystal;
struct State;

/// One character of the word. It takes any crystal of its letter, but throws it out again unless
/// its turn has come.
class JigsawSlot final : public Behaviour {
public:
    JigsawSlot(std::shared_ptr<State> state, int index) : state_(std::move(state)), index_(index) {}

    Ref<Label> graphic;

    /// Whether a crystal is in it, be it for good or not.
    bool isSlotted() const { return static_cast<bool>(slottedJigsaw_); }
    /// Whether it keeps a letter that has not been let loose yet.
    bool isParking() const { return isParking_; }
    bool CanSlot(const Ref<JigsawCrystal>& piece) const;
    /// Whether the crystal may stay: the slot is due, or it is in the crystal's group, which is.
    bool CanSlotPiece(const Ref<JigsawCrystal>& piece) const;
    /// Whether the crystal went in, if only for a moment.
    bool TrySlot(const Ref<JigsawCrystal>& piece, bool forceUnslot);
    void Park(const Ref<JigsawCrystal>& piece);

private:
    void OnCreate() override { Paint(); }
    void ForceSlot(const Ref<JigsawCrystal>& piece);
    /// Lets loose whatever the window has now reached.
    void PopNext();
    void Pop();
    void Paint();

    std::shared_ptr<State> state_;
    int index_;
    Ref<JigsawCrystal> slottedJigsaw_;
    bool isParking_ = false;
};

}  // namespace Tumo::Jigsaw::V2
