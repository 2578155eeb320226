/*
 * Shows a child's reading progress as live text and as a graph. Each panel builds its widgets in
 * OnStart and subscribes UpdateMe to events, and UpdateMe then rebuilds the whole display from the
 * current profile. The latest puzzle is the exception: the text panel keeps it as a string when
 * its event arrives.
 */
#include "game/locks/panels/progression_panels.h"

#include <algorithm>

#include "game/foundation/words/word_text.h"
#include "game/locks/lock_manager.h"
#include "game/locks/progression/progression.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/ui/graphics/ui_line.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Helpers::Extensions::ToSpacedCSV;

namespace Tumo::Progression::Tests {
namespace {

constexpr int leastGraphHeight = 10;

// Looked up at every call and never kept, so that a refresh reads whichever profile is current by
// then.
CurriculumData& Curriculum() {
    return SaveManager::currentProfile()->curriculum;
}

std::string DescribeLock(TestType test, const LockProgression& record) {
    // The letter list is asked for with the other kind of lock; asking with `test` would put each
    // list under the wrong heading.
    const TestType other =
        test == TestType::PlateLock ? TestType::SpinnerLock : TestType::PlateLock;
    return fmt::format(
        "<b>{}</b> score {}, level {}, streak {}\nSolved only here: {}\n", EnumName(test),
        record.score(), Progression::GetLevelIndexForScore(test, record.score()), record.streak(),
        ToSpacedCSV(Curriculum().letterCollection.GetPartiallyCollectedAlphabet(other)));
}

}  // namespace

void DebugUI::OnStart() {
    const auto panel = AddPanel(sceneObject(), "Panel", Place::Fill());
    content_ = AddLabel(panel, "Progress", Place::Fill(Margins::All(24)),
                        {.size = Theme::smallTextSize, .alignment = Anchors::topLeft});
    AddTextButton(panel, "Save", Place::BottomRight({140, 64}, {16, 16}), {.text = "Save"})
        ->onClick.Subscribe(this, [] { SaveManager::currentProfile()->Save(); });

    LetterCollection::onCollectionChanged.Subscribe(this, &DebugUI::UpdateMe);
    LockManager::onLockHidden.Subscribe(this, &DebugUI::UpdateMe);
    Progression::onTaskGenerated.Subscribe(this, [this](const Puzzle& task) {
        // Has to be stored before UpdateMe runs, which reads it back for the last line.
        previousTask_ = ToSpacedCSV(task);
        UpdateMe();
    });
    UpdateMe();
}

void DebugUI::UpdateMe() {
    const LetterCollection& letters = Curriculum().letterCollection;
    const TestType next = Progression::GetNextTestTypeRaw();
    // Level::GetWords makes the same check before it tries its forced rule, so True means that
    // this rule goes first for the answer.
    const bool forced = !letters.GetPartiallyCollectedAlphabet(next).empty();
    const LockProgression& nextRecord = next == TestType::PlateLock
                                            ? Curriculum().plateLockProgression
                                            : Curriculum().spinnerLockProgression;
    const auto& nextLevel =
        Progression::instance()
            .levels[Progression::GetLevelIndexForScore(next, nextRecord.score())];
    content_->SetText(fmt::format(
        "<b>{} alphabet</b> {}\n<b>Collected</b> {}\n{}{}<b>Force next</b> {}\n{}\n<b>Previous</b> "
        "{}",
        EnumName(letters.GetFirstIncompleteAlphabetType()),
        ToSpacedCSV(letters.GetFullUncollectedAlphabet()),
        ToSpacedCSV(letters.GetCollectedAlphabet()),
        DescribeLock(TestType::PlateLock, Curriculum().plateLockProgression),
        DescribeLock(TestType::SpinnerLock, Curriculum().spinnerLockProgression),
        forced ? "True" : "False", nextLevel.GetOdds(), previousTask_));
}

LockProgression& DebugProgressGraph::progression() const {
    return testType == TestType::PlateLock ? Curriculum().plateLockProgression
                                           : Curriculum().spinnerLockProgression;
}

void DebugProgressGraph::OnStart() {
    const auto panel = AddPanel(sceneObject(), "Panel", Place::Fill());
    const auto addLabel = [&](std::string name, const Place& place) {
        return AddLabel(panel, std::move(name), place, {.size = Theme::smallTextSize});
    };
    constexpr Vec2 size{56, 40};
    horizontalMinLabel_ = addLabel("First", Place::BottomLeft(size));
    horizontalMaxLabel_ = addLabel("Last", Place::BottomRight(size));
    verticalLabel_ = addLabel("Highest", Place::TopLeft(size));
    // The margin equals the labels' height, which keeps the plot clear of the labels above and
    // below it.
    line_ = AddRect(panel, EnumName(testType) + " Line", Place::Fill(Margins::All(size.y)))
                ->sceneObject()
                ->Add<UiLine>(4, Theme::leaf);
    progression().onScoreChanged.Subscribe(this, &DebugProgressGraph::UpdateMe);
    UpdateMe();
}

void DebugProgressGraph::UpdateMe() {
    auto scores = progression().history;
    const int count = static_cast<int>(scores.size());
    // The current score goes after the past ones, at index `count`, so the list is never empty
    // when its maximum is taken.
    scores.push_back(progression().score());
    // With 70 past scores and a maxSample of 50, the plot starts at 20 and has 51 points, the
    // current score included.
    const int first = std::max(0, count - maxSample);
    // Taken over the whole history, not just the part plotted. A best of 4 gives 10, and one of
    // 130 gives the default limit of 100.
    const int top = Math::Clamp(std::ranges::max(scores), leastGraphHeight, maxScore);
    horizontalMinLabel_->SetText(std::to_string(first));
    horizontalMaxLabel_->SetText(std::to_string(count));
    verticalLabel_->SetText(std::to_string(top));

    const Rect area = line_->uiRect()->rect();
    std::vector<Vec2> points;
    for (int i = first; i <= count; i++) {
        // A fraction of the plot's width and height: with four past scores and a top of 10, a
        // score of 5 at i = 1 lands at (0.25, 0.5). Without any history the width would be divided
        // by zero, hence the 1.
        const Vec2 share = Vec2(i - first, scores[i]) / Vec2(std::max(1, count - first), top);
        points.push_back(area.min + share * area.size());
    }
    line_->SetPoints(std::move(points));
}

}  // namespace Tumo::Progression::Tests
