#pragma once

#include <functional>
#include <string>

#include "game/foundation/actor_index.h"
#include "game/foundation/ui/world_touches.h"
#include "platform/core/event.h"
#include "platform/core/static.h"
#include "platform/scene/behaviour.h"

/// The hub of every scene that a child plays in. It turns the switch for touches on the world,
/// answers the back key, carries a word or a guest into the next scene, and completes a mission
/// once the map is back.
class GameMaster final : public Behaviour {
public:
    static inline Ref<GameMaster> instance;

    /// Turns the scene's WorldTouches, which are on when it is made.
    void SetInputEnabled(bool enabled) { WorldTouches::SetEnabled(enabled); }

    /// Opens the book at a word's puzzle, or with an empty GUID at none.
    static void GoToBook(std::string bookWordGUIDToPuzzle);
    /// This Verozero comes along into the next scene.
    static void PrepareGuestForVisit(ActorIndex actor) { *guest_ = actor; }
    /// Takes the guest, who is then expected no more.
    static ActorIndex GetGuest();

    /// Completes the current mission's button, and calls back for the results to be saved.
    /// `earn` writes what the mission earned into the profile first, so that the button's save
    /// holds it too: a power cut between the two saves then loses nothing.
    Routine CompleteMissionAfterTransition(std::function<void()> callBack,
                                           std::function<void()> earn = {});
    /// Makes room for the boss. The words of the other missions go back to the book.
    static void RemoveAllButCurrentMissionFromMap();

    /// The build's number in brackets, for developers.
    static std::string GetBundleVersion();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnSceneLoaded();

    static inline Static<std::string> bookWordToPuzzle_;
    static inline Static<ActorIndex> guest_;
};
