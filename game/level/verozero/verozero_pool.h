#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/actor_index.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class Verozero;

/// Marks where Verozeros enter the level, and where whatever gets lost is sent back to.
class StartLocation final : public Behaviour {
public:
    static inline Ref<StartLocation> instance;

private:
    void OnCreate() override { instance = this; }
};

/// Knows the Verozeros of a level, a house or the title scene: which one the child controls and the
/// camera follows, which are in view, and which have left by the straw. It also brings them in.
class VerozeroPool final : public Behaviour {
public:
    using VerozeroEvent = Event<Ref<Verozero>>;

    static inline Ref<VerozeroPool> instance;

    static inline VerozeroEvent On_VerozeroSwap;
    static inline VerozeroEvent On_VerozeroJoin;
    static inline VerozeroEvent On_VerozeroEnterGoal;
    static inline VerozeroEvent On_VerozeroTouched;
    static inline VerozeroEvent On_VerozeroBecameVisible;
    static inline VerozeroEvent On_VerozeroBecameInvisible;
    static inline VerozeroEvent On_VerozeroTeleportedToStart;

    /// Whether the camera forgets its other targets when it turns to a Verozero.
    bool deleteCameraTargets = true;
    /// Whether a Verozero who is brought back to the start calls for help, as in a level. Nobody
    /// does in a house.
    bool verozerosCallForHelp = true;
    /// From a Verozero to what the camera aims at.
    Vec2 cameraOffset{};
    /// In the order in which they started. Those in the goal stay listed.
    std::vector<Ref<Verozero>> verozerosInScene;
    std::vector<std::string> verozeroKeysAvailable;
    Ref<Verozero> currentVerozero;
    /// The one of the last pick that changed the selection.
    Ref<Verozero> previousVerozero;

    /// The resource path of a key's template.
    static std::string TemplatePath(std::string_view verozeroKey);
    /// `zavo` for the trio.
    static ActorIndex VerozeroKeyToActorIndex(std::string_view verozeroKey);
    /// By its key or by a vowel that it eats. Logs an error if it is not in the scene.
    static Ref<Verozero> GetVerozeroByKey(std::string_view verozeroKey);
    Ref<Verozero> WhoEats(std::string_view vowel) const;

    /// At the start location. It joins the pool when it starts. Empty if the key is nobody's.
    Ref<Verozero> SpawnVerozero(std::string_view verozeroKey);
    void AddVerozeroToPool(const Ref<Verozero>& verozero);
    void RemoveVerozeroFromPool(const Ref<Verozero>& verozero);
    void SetStartCharacther(const Ref<Verozero>& verozero);
    void DisableAllCharacthers();

    /// The child has chosen it. With the first flag that counts as a swap even if it was current.
    void PickVerozero(Ref<Verozero> picked, bool ignoreCurrentlySelectedVerozero, bool showLabel);
    /// One that is not listed selects the first that is.
    void SetVerozero(Ref<Verozero> verozero);
    /// Turns the camera back to the current one.
    void RefocusCurrentVerozero();
    /// Goes on to the next one, and gives it.
    Ref<Verozero> ChangeCharacther();
    void GoBackToPreviousVerozero(float delay);

    void AddVerozeroToView(const Ref<Verozero>& verozero);
    void RemoveVerozeroFromView(const Ref<Verozero>& verozero);
    bool CheckIfVerozeroInView(const Ref<Verozero>& verozero) const;

    void AddVerozeroToGoal(const Ref<Verozero>& verozero);
    bool IsVerozeroInGoalByKey(std::string_view verozeroKey) const;
    bool CheckIfAllVerozeroAreInGoal() const { return !GetFirstFoundVerozeroNotInGoal(); }
    Ref<Verozero> GetFirstFoundVerozeroNotInGoal() const;

    /// It pops out there shortly, and is then reminded of what it is looking for. This is the
    /// return that On_VerozeroTeleportedToStart tells of.
    void TeleportVerozeroToStart(const Ref<Verozero>& verozero);
    /// Brings one that sank back the same way, but as a rescue, which is no return to tell of:
    /// what waits for the first return, such as a tutorial's ground, stays.
    void RescueVerozeroToStart(const Ref<Verozero>& verozero);
    /// Lets a hidden, frozen Verozero enter after a delay, and introduce itself.
    void CascadeEnableCharacher(const Ref<Verozero>& verozero, float delay);

private:
    void OnCreate() override { instance = this; }

    int FindVerozeroIndex(const Ref<Verozero>& verozero) const;
    void PopOut(const Ref<Verozero>& verozero) const;
    void ReturnToStart(const Ref<Verozero>& verozero, bool isTold);
    Routine Teleport(Ref<Verozero> verozero, Vec2 target);
    Routine Enter(Ref<Verozero> verozero, float delay);

    std::vector<Ref<Verozero>> verozerosInView_;
    std::vector<std::string> verozeroKeysInGoal_;
};
