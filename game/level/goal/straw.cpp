/*
 * Builds the straw and shows by the colours of its four stripes for whom it is open. SetColor
 * works the colours out afresh from the pool, the finished keys and the goal, and runs shortly
 * after the start, whenever somebody has eaten all their vowels, and when all keywords are found.
 * BuildStraw puts together the picture, the trigger that reports to the goal, the suction in front
 * of the mouth and the sweeps that bring letters back out. Swallow plays the entry with a
 * likeness, apart from the real Verozero.
 */
#include "game/level/goal/straw.h"

#include <tuple>

#include "game/foundation/numbers/color_extensions.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/environment/custom_force_effector.h"
#include "game/level/goal/goal.h"
#include "game/level/goal/title_screen_straw.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/held_letters.h"
#include "platform/async/delayed_call.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {
constexpr float fadeSeconds = 0.3f;
constexpr float swallowSeconds = 0.25f;
constexpr float suctionForce = -1500;
/// Slides the letters in its trigger along its right axis, at a walking pace, but for those that
/// something holds where they are.
class LetterSweep final : public Behaviour, public IContactListener {
    static constexpr float speed = 3;

    void OnTriggerEnter(const Ref<Collider>& other) override { held_.Enter(*other); }
    void OnTriggerExit(const Ref<Collider>& other) override { held_.Exit(*other); }
    void OnPhysicsStep() override { held_.Step(); }

    void OnTriggerStay(const Ref<Collider>& other) override {
        const auto body = other->body();
        if (other->sceneObject()->layer() != Layers::WORD || !body || body->isKinematic()) return;
        // Takes the direction from the world, so a sweep follows a straw that is turned round or
        // mirrored. With the half turn from BuildStraw, way is -1 and letters slide left at 3
        // units a second.
        const float way = Math::Sign(sceneObject()->TransformVector({1, 0, 0}).x);
        if (held_.ShouldPush(*other, *body, {way, 0}))
            body->SetVelocity({way * speed, body->velocity().y});
    }

    HeldLetters held_{speed / 2};
};

}  // namespace

void Straw::OnEnable() {
    ScoreManager::On_AllKeyWordsFound.Subscribe(this, &Straw::SetColor);
}

void Straw::OnStart() {
    Show(Alternating(defaultColor, defaultColor), 0);
    // The scene's own Verozeros have joined the pool by then.
    CallAfter(this, 0, [this] { SetColor(); });
}

void Straw::OnDisable() {
    ScoreManager::On_AllKeyWordsFound.Unsubscribe(this);
}

void Straw::AddVowelColoration(const std::string& verozeroKey) {
    completedVerozeroKeys_.push_back(verozeroKey);
    SetColor();
}

// Where there is a goal, it alone decides. The title screen's straw is asked only if there is
// none.
bool Straw::IsOpenToAll() const {
    if (const auto goal = Get<Goal>()) return goal->allKeywordsFound;
    const auto title = Get<TitleScreenStraw>();
    return title && title->hasEatenBait();
}

void Straw::SetColor() {
    const auto colorOf = VerozeroHelper::GetColorByVerozeroKey;
    std::vector<Color> all;
    if (VerozeroPool::instance) {
        for (const auto& verozero : VerozeroPool::instance->verozerosInScene)
            all.push_back(colorOf(verozero->verozeroKey));
    }
    const auto& done = completedVerozeroKeys_;

    // There are four stripes, so without any Verozero, or with more than four, the straw stays in
    // its default colour.
    if (all.empty() || all.size() > stripes.size()) {
        Show(Alternating(defaultColor, defaultColor), 0);
    } else if (IsOpenToAll()) {
        const auto inside = [this](Color color) {
            return ColorExtensions::AdjustVibrance(color, vibranceAdjustment);
        };
        const std::size_t last = all.size() - 1;
        // Fills four stripes from one to four colours, in the order outer upper, outer bottom,
        // inner upper, inner bottom. Two colours A and B give A, B, B, A; three give A, B, C, A;
        // and four give each its own stripe. The clamped indices keep a short list from being read
        // past its end.
        Show({all[0], all[std::min<std::size_t>(1, last)],
              inside(all[std::min<std::size_t>(2, last)]), inside(all[last == 3 ? 3 : 0])},
             fadeSeconds);
    } else if (done.empty()) {
        Show(Alternating(defaultColor, defaultColor), fadeSeconds);
    } else if (done.size() <= 2) {
        // With one finished key, front and back are the same, and all stripes take its colour.
        // With two, the colours alternate.
        Show(Alternating(colorOf(done.front()), colorOf(done.back())), 0);
    }
}

// The inner pair has the two colours the other way round, and only half of the vibrance adjustment
// that SetColor uses when the straw is open to all.
Straw::Colors Straw::Alternating(Color first, Color second) const {
    return {first, second, ColorExtensions::AdjustVibrance(second, vibranceAdjustment / 2),
            ColorExtensions::AdjustVibrance(first, vibranceAdjustment / 2)};
}

void Straw::Show(const Colors& colors, float seconds) {
    for (std::size_t i = 0; i < stripes.size(); i++) {
        // A fade that is still running would go on to overwrite the new colour, so it is stopped
        // first, even when the change is immediate.
        Tween::KillAll(stripes[i]);
        if (seconds > 0) {
            Tween::Tint(stripes[i], colors[i], seconds);
        } else {
            stripes[i]->SetColor(colors[i]);
        }
    }
}

void Straw::Swallow(const Ref<Verozero>& verozero) {
    // The likeness belongs to the straw, so the caller may teleport or deactivate the Verozero at
    // once without cutting the animation short. It removes itself when it has shrunk.
    const auto likeness = sceneObject()->AddChild("Swallowed");
    likeness->SetPosition(verozero->sceneObject()->position2D());
    VerozeroPicture::AddToWorld(likeness, verozero->verozeroKey)
        ->SetMood(VerozeroPicture::Mood::Happy);
    Tween::LocalMove(likeness, Vec2(0.25f, 0), swallowSeconds);
    Tween::Scale(likeness, Vec3(0.3f, 0, 1), swallowSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([likeness] { likeness->Destroy(); });

    // An earlier punch is brought to its end first, so that the next one starts from the resting
    // scale and not from a stretched one.
    Tween::CompleteAll(picture);
    Tween::PunchScale(picture, {0, 0.12f, 0}, 0.5f);
}

Ref<Straw> BuildStraw(const Ref<SceneObject>& root) {
    root->SetLayer(Layers::STRAW);
    const auto straw = root->Add<Straw>();
    straw->picture = root->AddChild("Picture");
    // Behind the ground, which it grows out of.
    straw->picture->Add<SortingGroup>()->SetSortingLayer(SortingLayers::background1);
    // Parts are drawn in the order in which they are added, each over the one before, so moving a
    // line here changes what covers what. Show colours all four stripes, and each of them needs
    // its part.
    int order = 0;
    const auto addPart = [&](const std::string& name) {
        return straw->picture->AddChild(name)->Add<SpriteRenderer>("level/straw/" + name, order++);
    };
    addPart("tube");
    straw->stripes[0] = addPart("outer-upper");
    straw->stripes[1] = addPart("outer-bottom");
    addPart("mouth");
    straw->stripes[2] = addPart("inner-upper");
    straw->stripes[3] = addPart("inner-bottom");
    addPart("throat");

    // The box spans 0 to 1.2 to the right of the root, inside the mouth, which opens to the left.
    // GoalTrigger passes entries on to the root, where the listeners are.
    const auto trigger = root->AddChild("Trigger");
    trigger->Add<BoxCollider>(Vec2(1.2f, 1.6f), Vec2(0.6f, 0))->SetTrigger(true);
    trigger->Add<GoalTrigger>();

    // Its right is out of the mouth, so a negative force draws in.
    const auto suction = root->AddChild("Suction", {-0.6f, 0});
    suction->SetLocalAngle(180);
    suction->SetLayer(Layers::IGNORE_RAYCAST);
    suction->Add<BoxCollider>(Vec2(3.6f, 2.2f))->SetTrigger(true);
    const auto effector = suction->Add<CustomForceEffector>();
    effector->force = suctionForce;
    effector->whatIsEffected = LayerMask::Of(Layers::PLAYER_LAYER, Layers::WORD);
    // A letter that lay in the mouth could not be reached without going in.
    effector->reverseForceForWords = true;

    // So could one that had been shoved in behind the mouth, or flung over the straw onto the
    // ground behind it: on the way there a Verozero is drawn in, and sent back to the start if it
    // may not leave yet.
    for (const auto& [name, center, size] : {std::tuple{"Sweep", Vec2(1.2f, -0.6f), Vec2(5, 2)},
                                             {"Far Sweep", {5.1f, 0.4f}, {6, 4}}}) {
        // The first sweep spans -1.3 to 3.7 and the far one 2.1 to 8.1, both from a height of
        // -1.6. They overlap, so a letter from far behind is handed from one to the other and
        // carried out past the mouth. The half turn makes their right axis point that way.
        const auto sweep = root->AddChild(name, center);
        sweep->SetLocalAngle(180);
        sweep->SetLayer(Layers::IGNORE_RAYCAST);
        sweep->Add<BoxCollider>(size)->SetTrigger(true);
        sweep->Add<LetterSweep>();
    }

    // A streak covers 4 * 0.6 = 2.4 units, from -2.6 to about -0.2, so it fades as it reaches the
    // mouth.
    root->AddChild("Draught", {-2.6f, 0})
        ->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/streak",
                                               .rate = 6,
                                               .shapeSize = {0.4f, 1.5f},
                                               .lifetime = 0.6f,
                                               .speed = 4,
                                               .direction = 0,
                                               .size = {0.5f, 0.9f},
                                               .alphaOverLife = {{0, 0}, {0.4f, 0.9f}, {1, 0}}});
    return straw;
}
