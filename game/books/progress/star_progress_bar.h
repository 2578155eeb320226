#pragma once

#include <optional>
#include <vector>

#include "game/save/records/book_word.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

class Image;
class Label;
class Slider;

/// A chapter's small padlock on the bar.
class StarProgressLock final : public Behaviour {
public:
    Ref<SceneObject> armOpen, armClosed;

    /// The sound is for a lock that was shown closed.
    void UpdateLock(bool open, bool playSound);
};

/// How much of one page is solved.
struct PageProgressSliderUI {
    int pageNumberInBook = 0;
    Ref<Image> fill;
};

/// The book's progress, shown on the map: the stars, and for each chapter a padlock and a bead for
/// every page that has words.
class StarProgressBarUI final : public Behaviour {
public:
    std::vector<PageProgressSliderUI> sliders;
    std::vector<Ref<StarProgressLock>> locks;
    Ref<Label> stars;

    void UpdateSliders();
    /// Nothing for a page without words.
    static std::optional<float> GetPageCompletePercent01(int pageNumber);

private:
    void OnEnable() override;
    /// When it is first shown, for that is when the child's book is known.
    void Build();
};
