// The locks without a level, with the developers' panels; and every letter with its strokes.

#include "game/flow/interface/shared_interface.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scene_furniture.h"
#include "game/locks/keyhole/lock_screen.h"
#include "game/locks/lock_manager.h"
#include "game/locks/panels/progression_panels.h"
#include "game/locks/panels/ui_word_test.h"
#include "game/locks/test.h"
#include "game/locks/writing/writing_lock_data_object.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/map_data.h"
#include "game/save/records/missions_on_map.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/ui_line.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

namespace {

using Tamrion::WritingLock::WritingLockDataObject;

// The test gets its type and vowel before the manager starts it. Whatever the result, the callback
// hides the test of the same type, which clears the way for another go.
void Open(Test& test, TestType type) {
    test.InitTest(type);
    test.SetVowel("a");
    LockManager::instance->StartTest(
        test, [type](const ITestResult&) { LockManager::instance->HideTest(type); });
}

const TestScene locks("Locks", [] {
    // During the tutorial there is no back button.
    if (SaveManager::ProfileLoaded()) {
        // An index equal to the number of tutorial levels stands past the last of them. It is set
        // before the interface is built.
        SaveManager::currentProfile()->map.missionsOnMap.tutorialProgressIndex =
            Globals::gameConstants().tutorialLevelCount;
    }
    BuildSharedInterface();
    BuildGameCamera(Color::Rgb(0xBFE5E6));
    const auto page = CreateCanvas("Page")->sceneObject();
    // One Test serves all three lock buttons; Open() sets it up anew at each press.
    const auto test = page->Add<Test>();
    const auto row = AddRow(page, "Buttons", Place::Top({1000, 72}, 120), {.spacing = 12});
    const auto addButton = [&](const std::string& name, std::function<void()> action) {
        AddTextButton(row, name, {}, {.text = name})->onClick.Subscribe(page, std::move(action));
    };
    for (const TestType type : {TestType::PlateLock, TestType::SpinnerLock, TestType::WritingLock})
        addButton(EnumName(type), [test, type] { Open(*test, type); });
    addButton("Harder", [] {
        CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
        curriculum.plateLockProgression.AddScore(20);
        curriculum.spinnerLockProgression.AddScore(20);
    });

    using namespace Tumo::Progression::Tests;
    AddRect(page, "Words", Place::Top({700, 72}, 210))->sceneObject()->Add<UIWordTest>();
    AddRect(page, "Progress", Place::BottomLeft({700, 380}, {20, 20}))
        ->sceneObject()
        ->Add<DebugUI>();
    AddRect(page, "Graph", Place::BottomRight({500, 380}, {20, 20}))
        ->sceneObject()
        ->Add<DebugProgressGraph>();

    const auto dots = BuildLockScreen(AddRect(page, "Keyhole Screen")->sceneObject(), {"a"});
    addButton("Dots", [dots] {
        // The letter is set first and the screen is then switched on, also if it was hidden since
        // the last press.
        dots->ChangeKeyhole("a");
        dots->sceneObject()->SetActive(true);
    });
});

/// Strokes are red, green, blue and then yellow, and begin at their thick ends.
void AddLetter(const Ref<SceneObject>& page, char32_t letter, Vec2 at) {
    constexpr float size = 72;
    constexpr std::uint32_t colors[] = {0xE02020, 0x10A030, 0x2060FF, 0xD0A000, 0xC030C0, 0x00A0A0};
    // Wrapping and shrinking are off, so that the glyph keeps exactly the size that the strokes
    // are scaled to.
    const auto label = AddLabel(page, "Letter", Place::Center({size, size}, at),
                                {.text = Unicode::Encode(letter),
                                 .size = size,
                                 .color = Color::Rgb(0xC8C0B8),
                                 .bold = true,
                                 .wrap = false,
                                 .shrinks = false});
    // Strokes are laid from the glyph's own origin, so that they cover the printed letter. front()
    // needs a character to be there.
    const Vec2 origin = label->block().characters().front().origin;
    int index = 0;
    for (const auto& stroke : WritingLockDataObject::Load()->GetLetter(letter).path) {
        // The stored strokes are measured in units of which em make up the full letter size, so
        // this factor brings them to 72.
        auto points = stroke.Placed(origin, size / WritingLockDataObject::em).GetPointsAlongPath(1);
        // Half a unit to the right keeps the last point from coinciding with the one before it, as
        // it could in a stroke that is a mere dot.
        points.back().x += 0.5f;
        // Six colours in turn: a seventh stroke would be red again.
        const auto line = AddRect(label, "Stroke")
                              ->sceneObject()
                              ->Add<UiLine>(1, Color::Rgb(colors[index++ % std::size(colors)]));
        line->SetStroke({.startWidth = 5, .endWidth = 1.2f});
        line->SetPoints(points);
    }
}

const TestScene strokes("Strokes", [] {
    const auto page = AddImage(CreateCanvas("Canvas"), "Page", Place::Fill())->sceneObject();
    const std::u32string small = U"abcdefghijklmnopqrstuvwxyzæœøåçñáàâäãéèêëẽíìîïĩóòôöõúùûüũýỳŷÿỹ";
    // ß and the three marks stand apart from small, so they are not put through ToUpper(). In
    // UTF-32 one element is one letter here, which the loop below counts on.
    const std::u32string letters =
        small + U"ß'’-" + Unicode::Decode(Unicode::ToUpper(Unicode::Encode(small)));
    constexpr int columns = 19;
    // Columns run from -594 to -594 + 66 × 18 = 594, even about the middle, and rows go down by
    // 100 from 300. For i = 20 that is column 1 of row 1, at (-528, 200).
    for (int i = 0; i < std::ssize(letters); i++)
        AddLetter(page, letters[i], Vec2(-594 + 66 * (i % columns), 300 - 100 * (i / columns)));
});

}  // namespace
