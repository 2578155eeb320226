/*
 * Builds the map's progress bar when it is first enabled and refreshes it whenever it is enabled
 * again. The saved book words decide which chapters get a lock and which pages get a bead, and the
 * current profile supplies the star count, the opened chapters and the solved words. Build fills
 * the lists of locks and beads, and UpdateSliders then walks those lists, so building has to come
 * first.
 */
#include "game/books/progress/star_progress_bar.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/widgets.h"

namespace {

// In UI units.
constexpr float barHeight = 52, starsWidth = 118, lockWidth = 36, beadWidth = 19, endRoom = 18;

// The root has no size of its own: it marks the middle of a lock whose left edge is x, and the
// parts are placed around it. Both arms are made, and the silent update at the end leaves just one
// of them showing.
Ref<StarProgressLock> AddLock(const UiParent& bar, float x, bool open) {
    const auto root = AddRect(bar, "Lock", Place::At(Anchors::left, {}, {x + lockWidth / 2, -1}));
    const auto part = [&](const char* name, const char* sprite, Vec2 size, Vec2 at) {
        return AddImage(root, name, Place::Center(size, at), {.sprite = sprite, .pickable = false})
            ->sceneObject();
    };
    const auto lock = root->sceneObject()->Add<StarProgressLock>();
    lock->armClosed = part("Closed", "book/lock/arm", {19, 20}, {0, 8});
    lock->armOpen = part("Open", "book/lock/arm-open", {19, 20}, {0, 13});
    part("Body", "book/lock/body", {26, 22}, {0, -5});
    lock->UpdateLock(open, false);
    return lock;
}

}  // namespace

void StarProgressLock::UpdateLock(bool open, bool playSound) {
    // The open arm remembers what was shown last, so it must be asked before the lines below
    // change it. A lock that is already open stays silent.
    if (open && playSound && !armOpen->activeSelf())
        AudioClipManager::Play(Sounds::Map_NewAreaUnlocked);
    armOpen->SetActive(open);
    armClosed->SetActive(!open);
}

void StarProgressBarUI::OnEnable() {
    // The label is set by Build, so it also tells whether the bar exists. Without this test each
    // showing would add another set of locks and beads.
    if (!stars) Build();
    UpdateSliders();
}

void StarProgressBarUI::Build() {
    const auto profile = SaveManager::currentProfile();
    // Many words share a page. The set keeps one bead for each page, and both containers sort, so
    // the bar runs in the order of the book.
    std::map<int, std::set<int>> pagesOfChapter;
    for (const auto& word : BookWordManager::GetAllBookWords(profile->language))
        pagesOfChapter[word->chapterIndex].insert(word->pageNumber);

    const auto& bar = sceneObject();
    AddPanel(bar, "Plate", Place::Fill())->pickable = false;
    AddImage(bar, "Star", Place::Left({54, 54}, -4),
             {.sprite = "hud/counters/star", .pickable = false});
    stars = AddLabel(bar, "Stars", Place::Left({66, barHeight}, 50).Moved({0, 2}),
                     {.size = 32, .bold = true, .wrap = false});
    float x = starsWidth;
    for (const auto& [chapter, pages] : pagesOfChapter) {
        locks.push_back(AddLock(bar, x, profile->book.chaptersOpened.at(chapter)));
        x += lockWidth;
        for (const int page : pages) {
            const auto bead =
                AddImage(bar, fmt::format("Page {}", page), Place::Left({beadWidth - 3, 30}, x),
                         {.sprite = "book/lock/bead", .color = Theme::track, .pickable = false});
            const auto fill =
                AddImage(bead, "Fill", Place::Fill(),
                         {.sprite = "book/lock/bead", .color = Theme::coral, .pickable = false});
            fill->SetFill({.method = Sprite::Fill::Method::Vertical});
            sliders.push_back({page, fill});
            x += beadWidth;
        }
    }
    // Two chapters with three pages each end at 118 + 2 * 36 + 6 * 19 = 304, and the room at the
    // end makes the bar 322 wide.
    Get<UiRect>()->SetSize({x + endRoom, barHeight});
}

void StarProgressBarUI::UpdateSliders() {
    const auto profile = SaveManager::currentProfile();
    stars->SetText(std::to_string(profile->game.starsEarned));
    for (const auto& slider : sliders)
        slider.fill->SetFillAmount(GetPageCompletePercent01(slider.pageNumberInBook).value_or(0));
    // Locks are matched to chapters by position, which relies on the chapters with words being
    // numbered from 0 without a gap. Only the second chapter's lock may sound.
    for (std::size_t i = 0; i < locks.size(); i++)
        locks[i]->UpdateLock(profile->book.chaptersOpened.at(i), i == 1);
}

// A share from 0 to 1: three solved words of four give 0.75. Progress whose word can't be found
// counts neither way.
std::optional<float> StarProgressBarUI::GetPageCompletePercent01(int pageNumber) {
    int words = 0, solved = 0;
    for (const auto& progress : SaveManager::currentProfile()->book.bookProgress) {
        const auto word = progress->GetBookWord();
        if (!word || word->pageNumber != pageNumber) continue;
        words++;
        solved += progress->isSolved();
    }
    return words > 0 ? std::optional(static_cast<float>(solved) / words) : std::nullopt;
}
