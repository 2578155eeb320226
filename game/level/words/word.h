#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/objects/groupable_element.h"
#include "game/foundation/objects/plant_edible.h"
#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/level/words/collectable.h"
#include "game/level/words/word_manager.h"

class BookWord;

/// A letter or a word lying in a level: what Verozeros eat. A word falls into its letters when it
/// is touched by one who eats any of them, and the letters that nobody eats puff away in time.
///
/// One that starts with two or more characters is a slot, which the level builder fills with a
/// keyword or a word from the glossary.
class Word final : public Collectable,
                   public GroupableElement,
                   public IPlantEdible,
                   public ISuspendable {
public:
    using FontWeight = Font::Weight;

    static constexpr const char* templatePath = "Prefabs/Word";

    /// What a slot without a keyword asks of the glossary. The length is the child's business.
    WordQuery query;
    /// Also set by chance when the glossary is asked.
    bool toUpper = false;
    FontWeight fontWeight = FontWeight::Bold;
    /// The keyword that it is, or is a letter of.
    std::shared_ptr<BookWord> bookWord;
    /// For a letter: the word that it fell out of.
    std::string originalWord;
    /// A group or a spawner owns it, so it does not offer itself as a slot.
    bool isGrouped = false;

    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    int numberOfLetters() const;
    bool IsKeyword() const { return bookWord != nullptr; }
    bool hasBeenSplit() const { return hasBeenSplit_; }
    /// By any Verozero in the scene.
    static bool CanBeEaten(const std::string& vowel);

    /// Makes it known to the word manager, and its vowels count as vowels to collect.
    void RegisterWord();
    /// Becomes a word of the glossary that is none of the level's keywords.
    void QueryGlossary();
    void SplitWord();
    void SetFontWeight(FontWeight weight);
    void SetFontSize(float size);
    void TryApplyColorBoxes() { ApplyColorBoxes(""); }

    void NotifyGrouped() override { isGrouped = true; }
    void RegisterSelf() override;
    void OnPlantEat() override { sceneObject()->SetActive(false); }
    void OnPlantRelease() override { sceneObject()->SetActive(true); }
    bool isSuspended() const override { return suspendedBody_.has_value(); }
    void SetSuspended(bool suspended) override;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    class PuffsAway;

    void OnCreate() override;
    void OnStart() override;
    /// A letter of a word that has fallen apart lies between its neighbours, and a Verozero that
    /// comes down on them rests on the tallest: a short vowel's trigger must reach it there.
    bool ReachesTheLineTop() const override { return !originalWord.empty(); }

    void BeEatenBy(const Ref<Verozero>& verozero);
    void DropLetter(const Glyph& glyph, int index) const;
    void Disappear();

    bool possibleKeywordLocation_ = false;
    bool hasBeenSplit_ = false;
    std::vector<Ref<Collider>> collisionOptimizers_;
    std::optional<Rigidbody2DSuspendables> suspendedBody_;
};
