/*
 * Decides what becomes of a word or letter when a Verozero touches it. One that eats none of the
 * text is refused, a longer text is split, and a single character goes to its eater. Splitting
 * makes new Words from the template, which register in place of the old one and take touches of
 * their own; those that nobody in the level eats also get a timer and puff away. The word's vowels
 * are taken out of the score manager before its letters put theirs in.
 */
#include "game/level/words/word.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_container.h"
#include "game/level/effects/puffs.h"
#include "game/level/pawn/pawn_animations.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word_object.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "platform/text/unicode.h"
#include "platform/text/world_text.h"

namespace {

/// How long a letter that nobody eats lies about, and how much longer each later one of its word.
constexpr float consumeTimer = 20;
constexpr float cascadeDelay = 0.1f;
/// A draw above this puts a glossary word in capitals.
constexpr float capitalsAbove = 0.8f;

/// The way that a word's letters are laid out: exact at right angles, and on a diamond between.
Vec2 DirectionOfLetters(float angle) {
    // At 30 degrees rest is 1/3 and the result (2/3, 1/3); at 90 degrees rest is 0 and the result
    // (0, 1). Floor and fraction serve negative angles too: -45 gives (0.5, -0.5).
    const float quarters = angle / 90;
    const float rest = glm::fract(quarters);
    return Math::Rotated({1 - rest, rest}, 90 * glm::floor(quarters));
}

}  // namespace

/// Puffs away a letter that nobody eats, once it has lain about long enough while the game was not
/// suspended. Only such a letter has one: a heap of the others costs no frame for it.
class Word::PuffsAway final : public Behaviour {
public:
    float secondsLeft = 0;

private:
    void OnCreate() override { word_ = Get<Word>(); }
    void OnUpdate() override {
        if (!word_ || word_->isSuspended()) return;
        secondsLeft -= Time::deltaTime();
        if (secondsLeft <= 0) word_->Disappear();
    }

    Ref<Word> word_;
};

void Word::OnCreate() {
    Collectable::OnCreate();
    textMesh()->SetFont(Font(fontWeight));
    if (!text.empty()) SetText(text);
    // Settled once, from the text it starts with, so a later SetText neither makes a slot nor
    // unmakes one.
    possibleKeywordLocation_ = numberOfLetters() > 1;
    SuspensionManager::Register(this);
}

void Word::OnStart() {
    SetFontWeight(fontWeight);
    if (!isGrouped && numberOfLetters() > 1) RegisterSelf();
}

int Word::numberOfLetters() const {
    return Unicode::Length(text);
}

bool Word::CanBeEaten(const std::string& vowel) {
    return VerozeroPool::instance && VerozeroPool::instance->WhoEats(vowel);
}

void Word::SetFontWeight(FontWeight weight) {
    fontWeight = weight;
    if (WordManager::instance) textMesh()->SetFont(WordManager::instance->GetFont(weight));
    FitColliders();
}

void Word::SetFontSize(float size) {
    textMesh()->SetFontSize(size);
    FitColliders();
}

void Word::RegisterSelf() {
    if (possibleKeywordLocation_ && LevelBuilder::instance)
        LevelBuilder::instance->RegisterPossibleKeywordLocation(this);
}

void Word::RegisterWord() {
    if (WordManager::instance) WordManager::instance->RegisterWordsInScene(this);
    if (const auto score = ScoreManager::instance)
        score->RegisterWord(StringExtensionMethods::GetAllVowels(text, CurrentLanguage()));
}

void Word::QueryGlossary() {
    // Works on a copy, so that the length rule and the exclusions gathered below do not stay in
    // the slot's own query. A maxLength of -1 leaves the three length flags off, and so sets no
    // limit.
    WordQuery question = query;
    const int maxLength = WordManager::instance->GetMaxRandomWordLength();
    question.equalTo = question.largerThan = false;
    question.lessThan = maxLength > 0;
    question.numberOfLetters = static_cast<float>(maxLength);
    question.caller = sceneObject();

    std::string answer = WordManager::Query(question);
    // Every keyword that has come up stays excluded, so this ends.
    while (ScoreManager::instance && ScoreManager::instance->WordIsKeyword(answer) &&
           answer != WordManager::noWord) {
        question.excludeKeywords.push_back(answer);
        answer = WordManager::Query(question);
    }

    if (!toUpper) {
        const int identifier = LevelBuilder::SceneObjectToSeed(*sceneObject());
        toUpper = LevelBuilder::instance->ControlledRandomFloat(identifier, 0, 1) > capitalsAbove;
    }
    SetText(toUpper ? Unicode::ToUpper(answer) : answer);
}

void Word::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->sceneObject()->tag == Verozero::collisionOptimizerTag) {
        collisionOptimizers_.push_back(other);
        rigidbody2D()->SetContinuous(true);
    }
    const auto verozero = VerozeroOf(other);
    if (!verozero) return;

    // "tree" refuses one who eats only o, and is split by one who eats e; a lone e would be
    // swallowed by the latter.
    if (!verozero->EatsAnyOf(text)) {
        verozero->pawnAnimations->TriedEat(false);
        BeRefusedBy(verozero);
    } else if (numberOfLetters() > 1) {
        SplitWord();
    } else {
        BeEatenBy(verozero);
    }
}

void Word::OnTriggerExit(const Ref<Collider>& other) {
    // Each of the word's two boxes has an entry of its own.
    const auto entry = std::ranges::find(collisionOptimizers_, other);
    if (entry == collisionOptimizers_.end()) return;
    // With two entries, the first exit leaves one, and the body stays continuous until the second.
    collisionOptimizers_.erase(entry);
    if (collisionOptimizers_.empty()) rigidbody2D()->SetContinuous(false);
}

void Word::BeEatenBy(const Ref<Verozero>& verozero) {
    SFX::Happy(text);
    WordManager::AwardPoints({text, sceneObject()->worldScale().x}, verozero->verozeroKey);
    if (bookWord && ScoreManager::instance)
        ScoreManager::instance->RaportKeywordFound(*bookWord, verozero->verozeroKey);
    verozero->pawnAnimations->TriedEat(true);
    ShowLetterBeingSwallowed(*textMesh(), verozero);
    Consumed();
    Tamrion::Helpers::EventHelper::onWordCollected.Raise(this, verozero);
}

void Word::SplitWord() {
    // More than one touch may come before the object is off, and BreakAllWordsInView splits words
    // too; the flag makes the letters drop once.
    if (std::exchange(hasBeenSplit_, true)) return;
    if (const auto score = ScoreManager::instance)
        score->UnRegisterWord(StringExtensionMethods::GetAllVowels(text, CurrentLanguage()));

    int index = 0;
    for (const Glyph& glyph : Glyphs()) DropLetter(glyph, index++);

    if (WordManager::instance) WordManager::instance->UnregisterWordFromScene(this);
    sceneObject()->SetActive(false);
}

void Word::DropLetter(const Glyph& glyph, int index) const {
    const auto& self = sceneObject();
    // For a word turned by 90 degrees at scale 2, a glyph centred at 0.5 lands at (0, 1) from the
    // word's position.
    const Vec2 offset = DirectionOfLetters(self->angle()) * glyph.center * self->worldScale().x;
    const auto object = Resources::LoadTemplate(templatePath)
                            .Instantiate(self->position() + Vec3(offset, 0), self->angle(),
                                         LevelContainer::TryFindTransform());
    object->SetLocalScale(self->worldScale());

    const auto letter = object->Get<Word>();
    // OnStart picks the font anew by this weight, so without it the letter would go over to the
    // template's weight.
    letter->fontWeight = fontWeight;
    // Set before SetText, which fits the boxes, because ReachesTheLineTop answers by it.
    letter->originalWord = text;
    letter->SetText(glyph.character, textMesh()->font(), textMesh()->fontSize());
    letter->bookWord = bookWord;
    if (!CanBeEaten(glyph.character)) {
        // The index counts the eatable letters too: the third glyph waits 20 + 0.1 * 2 = 20.2
        // seconds.
        object->Add<PuffsAway>()->secondsLeft = consumeTimer + cascadeDelay * index;
    }
    letter->RegisterWord();
    if (hasColorBoxes()) letter->TryApplyColorBoxes();
}

// Unlike BeEatenBy, this awards no points and does not raise onWordCollected. The smoke is made
// wherever the letter lies, the sound only when it is in the camera's view.
void Word::Disappear() {
    Resources::LoadTemplate(smokePuffPath).Instantiate(sceneObject()->position());
    if (WordManager::IsWordVisible(sceneObject()))
        AudioClipManager::Play(Sounds::Game_WordDisappears);
    Consumed();
}

void Word::SetSuspended(bool suspended) {
    // A second suspension would replace the saved state with that of an already suspended body.
    if (suspended == isSuspended()) return;
    if (suspended) {
        suspendedBody_.emplace(*rigidbody2D(), true);
    } else {
        // The saved state is taken out first, so isSuspended is already false when the body gets
        // it back.
        std::exchange(suspendedBody_, std::nullopt)->Apply(*rigidbody2D());
    }
}
