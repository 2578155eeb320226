#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

class Image;
class Keyhole;
class UIEffectCamera;
struct Touch;

/// A lock whose keyhole is a vowel made of dots, to be touched in order. The dispatcher never opens
/// it, and no level does; a writing lock placed inside one reports through it too. Choose the
/// vowel, and then activate its object; it deactivates itself when it is solved or left.
class LockScreen final : public Behaviour {
public:
    static inline Ref<LockScreen> instance;
    /// With whether it was solved.
    static inline Event<bool> On_LockUpdate;

    /// The backdrop. A quick tap on it leaves.
    Ref<Image> img;
    /// Over the keyholes: it holds their sparks, and clears them when a lock opens.
    Ref<UIEffectCamera> effectCamera;
    std::vector<Ref<Keyhole>> keyholes;

    bool IsShowingLockScreen() const { return sceneObject()->activeInHierarchy(); }
    /// One time in four it is the capital.
    void ChangeKeyhole(std::string vowel);
    void Exit(bool solved);
    void DisableExit();
    void FadeOut();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchUp(const Touch& touch);

    bool exitEnabled_ = false;
};

/// Fills a UI object with the screen, with a keyhole for both cases of each vowel, and switches
/// it off.
Ref<LockScreen> BuildLockScreen(const Ref<SceneObject>& root,
                                const std::vector<std::string>& vowels);
