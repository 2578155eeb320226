#pragma once

#include <string>
#include <vector>

#include "game/foundation/suspension/suspendable.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

class Verozero;

/// The way out of a level. A Verozero may leave when it has eaten all its vowels, and everybody may
/// once all keywords are found; whoever comes too early is sent back. The last one ends the level.
class Goal : public Behaviour, public IContactListener, public ISuspendable {
public:
    static inline Ref<Goal> instance;

    Ref<SceneObject> mouth;
    bool levelHasEnded = false;
    bool allKeywordsFound = false;
    /// The keys of those who have eaten all their vowels, in the order in which they did.
    std::vector<std::string> completedVowels;

    virtual void NotifyAllVowelsAcquired(const std::string& verozeroKey);
    void NotifyAllKeywordsFound() { allKeywordsFound = true; }
    bool MayLeave(const Ref<Verozero>& verozero) const;
    /// Empty if nobody who is still in play may leave.
    Ref<Verozero> GetVerozeroThatCanExitLevel() const;
    /// Gives the game to whoever plays on after the leaver has gone into the straw.
    void HandOverFrom(const Ref<Verozero>& leaver);
    /// Ends the level as it stands, for developers.
    void CompleteLevel();

    void OnTriggerEnter(const Ref<Collider>& other) override;
    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override { isSuspended_ = suspended; }

protected:
    void OnCreate() override;

private:
    Routine Exit(Ref<Verozero> verozero);
    Ref<Verozero> LastToHaveEatenItsFill() const;
    void EndLevel();

    bool isSuspended_ = false;
};

/// A trigger below a goal, whose entries count as its parent's.
class GoalTrigger : public Behaviour, public IContactListener {
public:
    /// A collider with this tag is never passed on.
    static constexpr const char* ignoredTag = "IgnoreCollider";

    /// Tells the listeners on an object that the collider has entered.
    static void PassOn(const Ref<Collider>& collider, const Ref<SceneObject>& to);

    void OnTriggerEnter(const Ref<Collider>& other) override;
};
