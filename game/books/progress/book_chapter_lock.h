#pragma once

#include "game/books/book_fwd.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class Graphic;
class Slider;
class UiParticles;

/// The padlock and chains on the first page of a chapter. Its bar fills with the stars of the
/// chapter before; when that is full it shakes, and a tap opens the chapter and its part of the
/// map.
class BookChapterLock final : public Behaviour {
public:
    /// From 0.
    int chapterIndex = 1;
    Ref<BookPage> bookPage;
    /// Holds all of the lock.
    Ref<SceneObject> overlay;
    Ref<SceneObject> lockContainer, lockBody, lockArm, chain1, chain2, hint;
    Ref<Slider> lockProgressSlider;
    Ref<UiParticles> sliderParticles, lockParticles;
    /// Veils the chapter's picture, on the facing page.
    Ref<Graphic> illustrationHider;

    bool HasBeenOpened() const;
    bool IsReadyToOpen() const { return completePercent_ >= 1 && !HasBeenOpened(); }
    void OnLockClicked();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSlider();
    void StartShaking();
    void Open();
    Routine OpenAnimation();
    void Vanish();

    float completePercent_ = 0;
    Tween shakeSequence_;
};

/// Locks a right page, which is a chapter's first.
Ref<BookChapterLock> AddChapterLock(const Ref<BookPage>& page, int chapterIndex,
                                    Ref<Graphic> illustrationHider);
