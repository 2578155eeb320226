#pragma once

#include "platform/scene/behaviour.h"

class Label;

/// The base of the HUD's counters: a number beside a picture, which jumps when it changes.
class CounterUI : public Behaviour {
public:
    Ref<Label> text;
    /// Holds the number and the picture.
    Ref<SceneObject> holder;

protected:
    void Show(int amount, bool visible);
};

/// The coins of this level. It is hidden while there are none.
class CoinCounterUI final : public CounterUI {
public:
    void UpdateCounter(int amount) { Show(amount, amount > 0); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

/// The child's gold sacks. It is hidden until the child has earned more than one's worth.
class GoldsackCounterUI final : public CounterUI {
public:
    static bool HasEarnedMoney();
    void UpdateCounter(int amount) { Show(amount, HasEarnedMoney()); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The stars that the child has earned in the book.
class StarCounterUI final : public CounterUI {
public:
    static inline Ref<StarCounterUI> instance;

    void UpdateCounter(int amount) { Show(amount, true); }
    void UpdateCounterSilently(int amount);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};
