/*
 * Opens the two jigsaws without the rest of the game. The Jigsaw scene lists the book's words in
 * the current language, and a tap on one hands it to ShowTestWord(); a Solve button turns on the
 * puzzle's own player. FirstJigsaw sets one fixed word and starts by itself. Both add the content
 * managers before they come to words or puzzles.
 */
#include <string>

#include "game/books/jigsaw/jigsaw_canvas.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/jigsaw_first/jigsaw_manager.h"
#include "game/flow/content_managers.h"
#include "game/foundation/current_language.h"
#include "game/foundation/scene_furniture.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

using Tumo::Jigsaw::V2::JigsawV2;

namespace {

void ShowTestWord(const std::string& word) {
    // Set ahead of Show() so that it holds for this puzzle.
    JigsawV2::SetMaxSpawnCount(JigsawV2::allLetters);
    JigsawV2::Show(word, {}, {}, true);
}

/// A button for every word of the book, which opens its puzzle with all letters loose.
void BuildJigsaw() {
    const auto camera = BuildGameCamera(Theme::sand);
    AddContentManagers({});
    SceneObject::Create("Spawner")->Add<SpawnJigsawCanvas>();
    const auto list = AddScrollList(CreateCanvas("Words", {.camera = camera}), "List",
                                    Place::Fill(Margins::Sides(400)));
    for (const auto& entry : BookWordManager::GetAllBookWords(CurrentLanguage())) {
        const auto button = AddTextButton(list->content, entry->word,
                                          Place::Wide(Theme::controlHeight), {.text = entry->word});
        // The word is copied, as the loop and its entry are over by the time of a click.
        button->onClick.Subscribe(button, [word = entry->word] { ShowTestWord(word); });
    }
    const auto solve = AddTextButton(CreateCanvas("Tools"), "Solve",
                                     Place::TopRight({180, 72}, {16, 16}), {.text = "Solve"});
    solve->onClick.Subscribe(solve, [] { JigsawV2::EnableAI({}); });
}

/// It needs a child.
void BuildFirstJigsaw() {
    AddContentManagers({});
    const auto puzzle = Tumo::Obsolete::Jigsaw::V1::BuildFirstJigsaw(BuildGameCamera(Theme::sand));
    puzzle->task = "frog";
    // The task must be in place first. The delayed call leaves this builder to finish before the
    // puzzle starts.
    CallAfter(puzzle, 0, [puzzle] { puzzle->Initalise(); });
}

const TestScene jigsaw("Jigsaw", BuildJigsaw);
const TestScene firstJigsaw("FirstJigsaw", BuildFirstJigsaw);

}  // namespace
