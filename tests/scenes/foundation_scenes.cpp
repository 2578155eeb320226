/*
 * Builds two scenes out of the game's shared parts. Foundation sets up a camera, a body to tap, a
 * distant target and a canvas with samples of the interface effects. Alerts sets up the alert
 * panel and two rows of buttons, which show one sample alert each or hide what is shown. The
 * samples only fill in an AlertConfig and call Show() on it; the actions they give to its buttons
 * just write a line to the log.
 */
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_player.h"
#include "game/content/audio/sounds.h"
#include "game/foundation/alerts/alert.h"
#include "game/foundation/camera/camera_point_to_target.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/effects/sparks.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/loading_animation.h"
#include "game/foundation/time/seasons.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

namespace {

using Tumo::UI::Alerts::Alert;
using Tumo::UI::Alerts::AlertConfig;

constexpr Color sky = Color::Rgb(0xBFE5E6);
constexpr float cheerVolume = 0.3f;

/// A Verozero that asks to be touched, a goal out of sight, and the foundation's other effects.
void BuildFoundation() {
    BuildSceneBasics();
    BuildFlash();
    const auto camera = BuildGameCamera(sky);

    const auto dora = SceneObject::Create("Dora");
    dora->Add<SpriteRenderer>("verozeros/bodies/dora");
    dora->Add<CircleCollider>(0.8f);
    AddTapHint(dora)->cheer = [] {
        AudioClipManager::Play(Sounds::UI_HUD_Quorbcheer)->SetVolume(cheerVolume);
    };

    const auto goal = SceneObject::Create("Goal");
    // Sixty units to the side and with nothing to draw, so that only the camera's pointer tells of
    // it.
    goal->SetPosition(60, 8);
    camera->Get<CameraPointToTarget>()->SetTarget(goal);

    const auto decoration = SceneObject::Create("Decoration");
    decoration->SetPosition(-6, -1);
    BuildSeasonalDecoration(decoration);

    const auto canvas = CreateCanvas("Interface");
    // These builders fit out an object that exists already, so a bare rectangle is placed first to
    // give them position and size.
    BuildLoadingAnimation(
        AddRect(canvas, "Loading", Place::TopLeft({200, 200}, {24, 24}))->sceneObject());
    // This spark and the next stand 60 units left and right of the top's middle, 100 below the
    // edge.
    BuildPulsingSpark(
        AddRect(canvas, "Pulsing", Place::At(Anchors::top, {}, {-60, -100}))->sceneObject());
    BuildFadingSpark(
        AddRect(canvas, "Fading", Place::At(Anchors::top, {}, {60, -100}))->sceneObject());
    AddUiTapHint(AddRoundButton(canvas, "Next", Place::BottomRight({}, {160, 160}),
                                {.icon = "ui/icons/forward"})
                     ->sceneObject());
}

// The action keeps the pointer and not the characters, so the text must outlive the alert. String
// literals, as passed throughout, do.
AlertConfig::Action Logs(const char* text) {
    return [text] { Log::Info(text); };
}

/// Sample alerts, to see how the panel takes them.
struct AlertTests {
    static void Show_Title_Desc_1Button() {
        AlertConfig("Hi", "Yo").AddButton("Nice", Logs("Nice")).Show();
    }
    static void Show_Desc_1Button() {
        AlertConfig().SetDescription("Yo").AddButton("Nice", Logs("Nice")).Show();
    }
    static void Show_1Button() { AlertConfig().AddButton("Nice", Logs("Nice")).Show(); }
    // Neither texts nor buttons, to see how the panel takes a bare configuration. Hide_Current or
    // Hide_All can take it away.
    static void Show_Empty() { AlertConfig().Show(); }
    static void Show_2Button() {
        AlertConfig().AddButton("1", Logs("1")).AddButton("2", Logs("2")).Show();
    }
    static void Show_3Button() {
        AlertConfig()
            .SetPositiveButton("Positive", Logs("Positive"))
            .SetNegativeButton("Negative", Logs("Negative"))
            .AddButton("Neutral", Logs("Neutral"))
            .Show();
    }
    static void Show_NoInternet() {
        AlertConfig("Generic.Alert.LanguagePack.NoInternet",
                    "Generic.Alert.LanguagePack.NoInternetDescription")
            .AddButton("Generic.Alert.Retry", Logs("Retrying Internet Connection"))
            .Show();
    }
    static void Show_ContinueWithoutEmail() {
        // A text long enough to wrap, and a button with no action given.
        AlertConfig(
            "Fortsette uten e-post?",
            "Hvis du legger in e-postadressen din, så kan du følge med på hvilke bokstaver og ord "
            "barnet ditt lærer, samt få en indikasjon på hvor nær dere er å knekke lesekoden!")
            .AddButton("Ok, greit!")
            .Show();
    }
    static void Show_Waiting() {
        // A line break inside the description, and no button to close the alert by.
        AlertConfig("Venter på nedlastning",
                    "De norske lydfilene lastes fortsatt ned. Du kan forsette når nedlastningen er "
                    "ferdig.\nLang ventetid? Forsikre deg om at enheten har internettforbindelse.")
            .Show();
    }
};

void BuildAlerts() {
    BuildGameCamera(sky);
    // The alerts appear in this panel, so it must stand before a button is pressed.
    BuildAlertPanel();
    // Above the dimmer, so that alerts can be piled up and hidden.
    const auto canvas = CreateCanvas("Samples", {.sortingOrder = CanvasOrder::alert + 1});
    // Six buttons of 200 with gaps of 8 take 1240 units, and the five in the bottom row take 1032.
    const auto top = AddRow(canvas, "Top", Place::TopStrip(72), {.spacing = 8});
    const auto bottom = AddRow(canvas, "Bottom", Place::BottomStrip(72), {.spacing = 8});
    // A plain function pointer is enough, as the samples and the two Hide calls take no arguments
    // and need no object. Each button owns its own subscription.
    const auto add = [](const UiParent& row, const char* name, void (*operation)()) {
        const auto button =
            AddTextButton(row, name, Place::Sized(200, 56), {.text = name, .textSize = 16});
        button->onClick.Subscribe(button, operation);
    };
    add(top, "Show_Title_Desc_1Button", AlertTests::Show_Title_Desc_1Button);
    add(top, "Show_Desc_1Button", AlertTests::Show_Desc_1Button);
    add(top, "Show_1Button", AlertTests::Show_1Button);
    add(top, "Show_Empty", AlertTests::Show_Empty);
    add(top, "Show_2Button", AlertTests::Show_2Button);
    add(top, "Show_3Button", AlertTests::Show_3Button);
    add(bottom, "Show_NoInternet", AlertTests::Show_NoInternet);
    add(bottom, "Show_ContinueWithoutEmail", AlertTests::Show_ContinueWithoutEmail);
    add(bottom, "Show_Waiting", AlertTests::Show_Waiting);
    add(bottom, "Hide_Current", Alert::HideCurrent);
    add(bottom, "Hide_All", Alert::HideAll);
}

const TestScene foundation("Foundation", BuildFoundation);
const TestScene alerts("Alerts", BuildAlerts);

}  // namespace
