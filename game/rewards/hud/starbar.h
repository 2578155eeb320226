#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class BookWord;
class Image;
class UiParticles;

/// A star for each keyword of the level, which takes its finder's colour when the word is found.
class Starbar final : public Behaviour {
public:
    struct Slot {
        Ref<SceneObject> container;
        Ref<Image> star;
        Ref<UiParticles> starSplosion;
    };

    static inline Ref<Starbar> instance;

    std::vector<Slot> slots;
    Color defaultColor;
    Sprite starSprite;
    Sprite starBoarder;

    /// Shows so many slots, all empty.
    void SetTotalNumberOfStars(int totalNumberOfStars);
    int numberOfStars() const { return static_cast<int>(colors_.size()); }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void On_KeywordFound(const BookWord& word, const std::string& finderTag);
    void Redraw();
    Routine DelayedCelebration();

    /// Of the finders, in order.
    std::vector<Color> colors_;
    int totalNumberOfStars_ = 0;
};
