#include "game/level/words/word_templates.h"

#include "game/foundation/layers.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/file/level_piece.h"
#include "game/level/spawners/letter_path.h"
#include "game/level/watchdogs/stuck_detector.h"
#include "game/level/words/word.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int textOrder = 10;

/// Rolls a letter back on its feet when it has stopped tumbling: a "u" on its head is an "n". One
/// that its neighbours hold on its side gives up after a while, so that a heap comes to rest, and
/// tries again once something has moved it, or once it has stood for a while. A letter that the
/// roll brings upright only to fall back has not stood, or it would roll for ever and keep its
/// heap awake.
class RightsItself final : public Behaviour {
    static constexpr float fallenAngle = 50;
    static constexpr float uprightAngle = 15;
    static constexpr float restingSpeed = 2.5f;
    static constexpr float degreesPerSecond = 260;
    /// Long enough to roll over twice, and to stand.
    static constexpr float patienceSeconds = 1.5f;

    void OnCreate() override { body_ = Get<Body>(); }

    void OnPhysicsStep() override {
        // Nothing has moved it since it lay still, and one that sleeps on its feet has stood.
        if (body_->isSleeping()) {
            if (!fallen_) triedSeconds_ = 0;
            return;
        }
        const float lean = Math::DeltaAngle(0, sceneObject()->angle());
        fallen_ = glm::abs(lean) > (fallen_ ? uprightAngle : fallenAngle);
        if (glm::length(body_->velocity()) >= restingSpeed || body_->isKinematic()) {
            triedSeconds_ = 0;
            return;
        }
        if (!fallen_) {
            stoodSeconds_ += Time::fixedDeltaTime;
            if (stoodSeconds_ >= patienceSeconds) triedSeconds_ = 0;
            return;
        }
        stoodSeconds_ = 0;
        if (triedSeconds_ >= patienceSeconds) return;
        triedSeconds_ += Time::fixedDeltaTime;
        body_->SetAngularVelocity(-Math::Sign(lean) * degreesPerSecond);
    }

    Ref<Body> body_;
    bool fallen_ = false;
    float triedSeconds_ = 0;
    float stoodSeconds_ = 0;
};

void BuildSlot(const LevelPiece& piece) {
    const auto word = BuildWord(piece.object, "word");
    word->toUpper = piece.properties.Bool("capitals", false);
    piece.KeepClear({5, 2});
}

/// A letter at each point of a polyline, or else a row of them.
void BuildVowelGroup(const LevelPiece& piece) {
    constexpr float spacing = 1.8f;
    std::vector<Vec2> places = piece.source.points;
    if (places.empty()) {
        const int count = piece.properties.Int("count", 3);
        for (int i = 0; i < count; i++) places.emplace_back((i - (count - 1) / 2.f) * spacing, 0);
    }
    const bool floats = piece.properties.Bool("floats", false);
    for (const Vec2 place : places) {
        const auto vowel = BuildWord(piece.object->AddChild("Vowel", place), "a");
        if (floats) vowel->sceneObject()->Add<FollowCurve>();
        piece.KeepClear({1, 1.5f}, place);
    }
    piece.object->Add<VowelGroup>();
}

}  // namespace

Ref<Word> BuildWord(const Ref<SceneObject>& root, std::string text) {
    root->SetLayer(Layers::WORD);
    const auto mesh = root->Add<WorldText>(text, levelFontSize);
    mesh->SetColor(Theme::ink);
    mesh->style().outline = TextStyle::Outline{Theme::paper};
    mesh->sortingOrder = textOrder;

    const auto body = root->Add<Body>();
    body->SetMass(0.6f);
    body->SetGravityScale(1.5f);
    // A shove moves it out of the way, not out of sight.
    body->SetDrag(2);
    body->SetAngularDrag(3);
    root->Add<BoxCollider>()->SetFriction(0.9f);
    // It is there to meet mouths and what acts on letters. In a heap it would meet every
    // neighbour and the ground too, for nothing.
    const auto reach = root->Add<BoxCollider>();
    reach->SetTrigger(true);
    reach->SetIgnoredLayers(LayerMask::Of(Layers::WORD, Layers::GROUND_LAYER));
    root->Add<RightsItself>();
    root->Add<Tumo::Gameplay::Components::StuckDetector>();

    const auto word = root->Add<Word>();
    word->text = std::move(text);
    return word;
}

void AddWordResources() {
    Resources::AddTemplate(Word::templatePath, [](Ref<SceneObject> root) { BuildWord(root, "a"); });
    Resources::AddTemplate(colorBoxPath, [](Ref<SceneObject> root) {
        root->Add<SpriteRenderer>("basic/shapes/rounded", textOrder - 1);
    });
    LevelPieces::Add("Word", BuildSlot);
    LevelPieces::Add("Vowels", BuildVowelGroup);
}
