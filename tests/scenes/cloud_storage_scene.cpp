// Tries the storage services that the settings name: the grant back end by itself, and the front
// end by five buttons.

#include "platform/render/texture.h"
#include "platform/ui/widgets/widgets.h"
#include "services/cloudstorage/demo/cloud_storage_demos.h"
#include "services/library_settings.h"
#include "tests/harness/test_scene.h"

namespace {

using namespace Zevrin::CloudStorage;
using FrontEndDemo = FrontEndProxy::Demo::CloudStorageFrontEndProxyServiceDemo;

constexpr int sunSize = 64;

// Gives rows of red, green, blue and alpha bytes, 64 × 64 × 4 = 16384 in all.
std::vector<std::uint8_t> PaintSun() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < sunSize * sunSize; i++) {
        // Measured from the middle: i = 65 is column 1 of row 1 and gives (-31, -31).
        const Vec2 point = Vec2(i % sunSize, i / sunSize) - sunSize / 2.f;
        // The cosine swings ten times in a turn, so the edge waves between 0.34 and 0.46 of the
        // size, about 21.8 and 29.4 pixels from the middle, and makes ten rays.
        const float edge = sunSize * (0.4f + 0.06f * std::cos(10 * std::atan2(point.y, point.x)));
        // Alpha falls from full to none over the last pixel before the edge, which smooths it:
        // half a pixel inside gives 127.
        const auto alpha =
            static_cast<std::uint8_t>(255 * Math::Clamp01(edge - glm::length(point)));
        pixels.insert(pixels.end(), {0xF6, 0xB9, 0x3B, alpha});
    }
    return pixels;
}

void Build() {
    const auto pixels = PaintSun();
    // The demos are given the raw pixels, the same that the texture below shows, and not an
    // encoded picture.
    const DemoImage image{"little sun", {pixels.begin(), pixels.end()}};
    const auto config = Resources::Load<Config::CloudStorageScriptableConfig>(
        Config::CloudStorageScriptableConfig::resourcePath);
    const auto demos = SceneObject::Create("Demos");

    const auto grants = demos->Add<SasProvider::Demo::CloudStorageSasServiceDemo>();
    grants->token = LibrarySettings::current().demoToken;
    grants->cloudStorageUri = config->uri();
    grants->imageToUpload = image;

    const auto frontEnd = demos->Add<FrontEndDemo>();
    frontEnd->token = grants->token;
    frontEnd->scriptableConfig = config;
    frontEnd->stagingPhase = config->stagingPhase;
    frontEnd->imageToUpload = image;

    const auto canvas = CreateCanvas("Cloud storage");
    AddImage(canvas, "Background", Place::Fill(), {.color = Theme::sand});
    const auto texture = Texture::Create(sunSize, sunSize);
    texture->Write(0, 0, sunSize, sunSize, pixels);
    AddImage(canvas, "Sun", Place::Center({160, 160}, {-340, 0}))->SetTexture(texture);

    const auto panel = AddColumnPanel(canvas, "Panel", Place::Center({440, 0}));
    AddTitle(panel, "Title", {}, "Cloud storage");
    const std::pair<const char*, Task<> (FrontEndDemo::*)()> operations[] = {
        {"Upload", &FrontEndDemo::Upload},
        {"Download", &FrontEndDemo::Download},
        {"Peek", &FrontEndDemo::Peek},
        {"List", &FrontEndDemo::List},
        {"Delete", &FrontEndDemo::Delete}};
    for (const auto& [name, operation] : operations) {
        // The callback runs after Build() has returned, so it holds copies of the reference and
        // the method pointer. Forget() lets the task run on with nobody awaiting it.
        AddTextButton(panel, name, Place::Wide(Theme::controlHeight), {.text = name})
            ->onClick.Subscribe(frontEnd,
                                [frontEnd, operation] { (*frontEnd.*operation)().Forget(); });
    }
}

const TestScene scene("CloudStorage", Build);

}  // namespace
