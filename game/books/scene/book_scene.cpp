/*
 * Registers one book scene per language and fills it with a perspective camera and a spawner,
 * beside the HUD built just before. The spawner makes the book from a template and then composes
 * the HUD for it, both only when a profile is loaded.
 */
#include "game/books/scene/book_scene.h"

#include "game/books/jigsaw/jigsaw_canvas.h"
#include "game/books/reading/book_buttons.h"
#include "game/books/scene/book_template.h"
#include "game/books/words/word_rewards.h"
#include "game/foundation/language.h"
#include "game/foundation/location.h"
#include "game/rewards/hud/back_button_look.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/theme.h"

namespace {

/// Narrow, so that a page that stands upright grows only a little.
constexpr float fieldOfView = 17;

void BuildBookScene(Language language) {
    // The HUD must already stand, since its star counter and back button are extended here.
    const auto hud = SceneObject::FindAny<ProgressBarManager>();
    hud->bookStarCounter->Add<BookStarCounterUI>();
    // The hint object is shared with the HUD's own helper for its back button.
    hud->backBtn->Add<BookBackButton>()->touchHelper =
        hud->backBtn->Get<BackButtonTouchHelper>()->touchHelper;

    const auto eye = SceneObject::Create("Book Camera");
    eye->tag = Camera::mainTag;
    eye->SetPosition(Vec3(0, 0, -10));
    const auto camera = eye->Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = Theme::sand;

    const auto spawner = SceneObject::Create("Book Spawner");
    spawner->Add<SpawnJigsawCanvas>();
    // BuildBook does not run here but when BookSpawner instantiates the template, so the language
    // and camera are captured by value for then.
    spawner->Add<BookSpawner>()->bookTemplate = Template(
        "Book", [language, camera](Ref<SceneObject> root) { BuildBook(root, language, camera); });
}

}  // namespace

// Without a child the scene is already on its way to the boot scene.
void BookSpawner::OnCreate() {
    if (SaveManager::ProfileLoaded()) bookTemplate.Instantiate();
}

void BookSpawner::OnStart() {
    if (SaveManager::ProfileLoaded()) ProgressBarManager::instance->Compose(Location::Book);
}

void AddBookScenes(int firstIndex, const std::function<void()>& buildInterface) {
    // Indexes follow the order of EnumValues: from a firstIndex of 10, the third language gets 12.
    for (const Language language : EnumValues<Language>())
        Scenes::Add(firstIndex++, EnumName(language) + "Book", [language, buildInterface] {
            buildInterface();
            BuildBookScene(language);
        });
}
