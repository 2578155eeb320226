#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class UiRect;
class Verozero;

/// The paddle that is held up for a Verozero that is out of sight. Tapping it goes there.
class VerozeroPaddleButton final : public Behaviour {
public:
    static Ref<VerozeroPaddleButton> AddTo(const Ref<SceneObject>& row,
                                           const Ref<Verozero>& verozero);

    Ref<Verozero> verozero;

    /// Whether it takes its place in the row.
    bool isActive() const { return isActive_; }
    /// At the end of the row.
    void Raise();
    void Lower();

private:
    void OnUpdate() override;
    void OnClick();
    void SlideTo(float y);

    Ref<UiRect> child_;
    float width_ = 0;
    bool isActive_ = false;
};

/// The row of paddles along the bottom of the HUD, one for each Verozero.
class VerozeroPoolUI final : public Behaviour {
public:
    static inline Ref<VerozeroPoolUI> instance;

    static Ref<VerozeroPoolUI> AddTo(const Ref<SceneObject>& hud);
    /// They stay down until ShowAllPaddles.
    static void HideAllPaddles();
    void ShowAllPaddles();

    Ref<VerozeroPaddleButton> TryFindVerozeroPaddle(const Ref<Verozero>& verozero) const;

private:
    void OnCreate() override;

    void AddVerozero(const Ref<Verozero>& verozero);
    void UpdateVerozeroStatus(const Ref<Verozero>& verozero, bool paddleIsVisible);

    std::vector<Ref<VerozeroPaddleButton>> verozeroPaddles_;
    /// Those whose paddles are up, or would be.
    std::vector<Ref<Verozero>> outOfSight_;
    bool paddlesDisabled_ = false;
};
