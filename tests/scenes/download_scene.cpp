// The download screen, held at a moment of a download, with no service behind it.

#include "game/flow/download/download_scene.h"

#include "game/content/download/asset_bundle_loader.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/language.h"
#include "platform/async/delayed_call.h"
#include "tests/harness/test_scene.h"

namespace {

void BuildDownloading() {
    BuildDownloadScene();
    const auto manager = SceneObject::FindAny<AssetBundleManager>();
    manager->SetEnabled(false);
    CallAfter(manager, 1, [] {
        AssetBundleLoader::On_DownloadLanguageProgressUpdate.Raise(0.7f, 8600,
                                                                   Language::US_English);
    });
}

const TestScene downloading("Downloading", BuildDownloading);

}  // namespace
