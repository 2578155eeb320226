#pragma once

#include "platform/scene/behaviour.h"

class House;
class Verozero;

/// The opening shot of a house: it shows the whole garden, and then closes in on the owner.
class HouseCam final : public Behaviour {
private:
    void OnStart() override { StartRoutine(CloseIn()); }
    Routine CloseIn();
};

/// Has the narrator say the owner's name once in a visit, and something that suits the purse.
class HouseSentenceManager final : public Behaviour {
public:
    /// Of the entry of the shopping list after those bought; -1 once everything is bought.
    static int GetNextPresentPrice(const House& house);

private:
    void OnStart() override { StartRoutine(PlayRandomClipFromPool()); }
    Routine PlayRandomClipFromPool();
};

/// Takes a picture of a guest who poses with the owner, unless the house has one already. The
/// picture drops in as a piece of furniture.
class FriendshipPhotos final : public Behaviour {
private:
    void OnStart() override;
    void CaptureFriendshipAsPhoto(const Ref<Verozero>& one, const Ref<Verozero>& other);
};
