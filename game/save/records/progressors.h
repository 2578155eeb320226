#pragma once

#include "game/foundation/actor_index.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ordered_map.h"
#include "platform/storage/json_fwd.h"

namespace Tamrion::Achievements::Progression {

/// A saved value that achievements watch. It ends with its profile, so keep it by Ref.
template <class T>
class IAchievementProgressor : public Object {
public:
    Event<T> onChanged;

    virtual T Get() const = 0;
    virtual T Set(T value) = 0;
    virtual bool IsComplete(T criteria) const = 0;
};

template <class T>
class AchievementProgressor : public IAchievementProgressor<T> {
public:
    T Get() const override { return progress_; }
    T Set(T value) override {
        progress_ = value;
        this->onChanged.Raise(value);
        return progress_;
    }
    bool IsComplete(T criteria) const override { return progress_ == criteria; }

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    T progress_{};
};

class BoolProgressor final : public AchievementProgressor<bool> {};

class IntProgressor final : public AchievementProgressor<int> {
public:
    bool IsComplete(int criteria) const override { return Get() >= criteria; }
};

/// A set of letters. Get counts them; Set and onChanged carry a letter's code.
class LetterProgressor final : public IAchievementProgressor<int> {
public:
    int Get() const override;
    int Set(int letter) override;
    bool IsComplete(int criteria) const override { return Get() >= criteria; }
    bool IsLetterCollected(char32_t letter) const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    OrderedMap<char32_t, int> letters_;
};

/// A progressor for each Verozero, one for the three who go together, and one for anybody.
template <class T>
struct VerozeroProgressor {
    T zavoZuruDizo, vuro, zivu, zade, dora, zedor, zevo, any;

    T& Get(ActorIndex actor);
    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

}  // namespace Tamrion::Achievements::Progression
