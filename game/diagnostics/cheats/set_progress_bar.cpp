/*
 * Drives a slider that previews and then sets a child's star count. Reset reads the current
 * profile, works out the book's full star count, places the markers and moves the handle to the
 * saved stars. Preview and Confirm both derive their number from the handle through chosenStars,
 * and Confirm hands it to the cheat functions found among the parents.
 */
#include "game/diagnostics/cheats/set_progress_bar.h"

#include <fmt/format.h>

#include "game/diagnostics/cheats/cheat_functions.h"
#include "game/foundation/alerts/alert.h"
#include "game/foundation/config/globals.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

namespace Tumo::Debugging {

void ProgressPointer::SetOpen(bool isOpen) const {
    Get<Image>()->SetSprite(isOpen ? open : close);
}

void SetProgressBar::Preview() const {
    const int stars = chosenStars();
    starLabel->SetText(std::to_string(stars));
    // Multiplies before dividing, as whole numbers: 7 stars at 30 gold with sacks of 100 give 210
    // / 100, shown as 2. A part sack is dropped.
    goldLabel->SetText(std::to_string(stars * LagacyMigration::goldPerStar /
                                      Globals::gameConstants().goldPrGoldsack));
    for (const auto* pointers : {&chapterPointers, &housePointers}) {
        for (const auto& pointer : *pointers) pointer->SetOpen(stars >= pointer->stars);
    }
}

void SetProgressBar::Confirm() {
    using namespace UI::Alerts;
    if (!slider->interactable() || !Alert::instance) return;
    const int stars = chosenStars();
    const auto cheats = sceneObject()->GetInParents<CheatFunctions>();
    AlertConfig(
        "Are you sure?",
        fmt::format("Are you sure you want to jump to {} stars? Some progress will be reset.",
                    stars))
        .AddButton("Yes", [cheats, stars] { cheats->SetNumberOfStarsAquired(stars); })
        .AddButton("No", [self = Ref<SetProgressBar>(this)] { self->Reset(); })
        .Show();
}

void SetProgressBar::Reset() {
    slider->SetInteractable(SaveManager::ProfileLoaded());
    rect->sceneObject()->SetActive(SaveManager::ProfileLoaded());
    if (!SaveManager::ProfileLoaded()) return;

    const auto profile = SaveManager::currentProfile();
    const auto wordsUpTo = [&](int chapter) {
        return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, profile->language);
    };
    // Comes before the markers and the handle, which are placed as fractions of it.
    maxStars_ = wordsUpTo(BookData::chapterCount);
    // A chapter's marker stands where the one before it ends: if the first chapter has 40 words,
    // the second marker is at 40.
    for (int i = 0; i < std::ssize(chapterPointers); i++)
        Put(*chapterPointers[i], i == 0 ? 0 : wordsUpTo(i));
    for (std::size_t i = 0; i < housePointers.size(); i++) {
        const int required = Globals::houses()
                                 .GetHouseInfo(HouseData::owners.at(i))
                                 .GetStarRequirement(profile->language);
        Put(*housePointers[i], required);
        housePointers[i]->sceneObject()->SetActive(required > 0);
    }
    slider->SetValueWithoutNotify(static_cast<float>(profile->game.starsEarned) / maxStars_);
    Preview();
}

void SetProgressBar::Put(ProgressPointer& pointer, int stars) const {
    pointer.stars = stars;
    const auto marker = pointer.Get<UiRect>();
    const Vec2 anchor{static_cast<float>(stars) / maxStars_, marker->anchorMin().y};
    marker->SetAnchors(anchor, anchor);
}

int SetProgressBar::chosenStars() const {
    // A fraction such as 1/3 is not exact in a float, so rounding is what brings the saved count
    // back; cutting off could lose a star.
    return Math::RoundToInt(slider->value() * maxStars_);
}

}  // namespace Tumo::Debugging
