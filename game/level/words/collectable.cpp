/*
 * A letter or word that Verozeros can eat. Its solid boxes let through the Verozeros that eat it
 * and stop the others, while its trigger boxes notice both: an eater earns points and the text
 * goes away, another refuses it and the vowels get colour boxes. Colliders and colour boxes are
 * measured from the text, so a change of text has to go through SetText, which renews the
 * colliders and drops the old boxes.
 */
#include "game/level/words/collectable.h"

#include <algorithm>

#include "game/foundation/current_language.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word_manager.h"
#include "game/level/words/word_object.h"
#include "game/level/words/word_templates.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"
#include "platform/text/world_text.h"

namespace {

/// How far a colour box shows round its letter.
constexpr Vec2 boxRim{0.3f, 0.5f};

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

Ref<Body> Collectable::rigidbody2D() const {
    return Get<Body>();
}

Ref<WorldText> Collectable::textMesh() const {
    return Get<WorldText>();
}

void Collectable::OnCreate() {
    textMesh()->SetText(text);
    FitColliders();
    // A level's words are written before its Verozeros are there.
    VerozeroPool::On_VerozeroJoin.Subscribe(this, &Collectable::LetThroughIfItEats);
}

void Collectable::OnStart() {
    if (!text.empty()) sceneObject()->name = text + " (SingleLetter)";
    // Of a word with several vowels, the first alone is registered.
    const auto vowels = StringExtensionMethods::GetAllVowels(text, CurrentLanguage());
    if (!vowels.empty() && ScoreManager::instance)
        ScoreManager::instance->RegisterVowel(vowels.front());
}

void Collectable::SetText(std::string newText) {
    text = std::move(newText);
    textMesh()->SetText(text);
    sceneObject()->name = text + " (Word)";
    // A longer text keeps the layer that it has.
    if (Strings::Characters(text).size() <= 1) sceneObject()->SetLayer(Layers::WORD);
    DestroyBoxes();
    FitColliders();
}

void Collectable::SetText(std::string newText, Font font, float fontSize) {
    // Font and size go first, because SetText measures the text for the colliders.
    textMesh()->SetFont(font);
    textMesh()->SetFontSize(fontSize);
    SetText(std::move(newText));
}

// Solid boxes hug the ink; trigger boxes may reach up to the top of the line and get the padding
// on top of the margin. It ends by renewing who passes through, since that depends on the text
// too.
void Collectable::FitColliders() {
    const Rect ink = textMesh()->localInkBounds();
    const float top = ReachesTheLineTop() ? textMesh()->localBounds().max.y : ink.max.y;
    const Rect reach{ink.min, {ink.max.x, glm::max(ink.max.y, top)}};
    for (const auto& box : sceneObject()->GetAll<BoxCollider>()) {
        const Rect& round = box->isTrigger() ? reach : ink;
        box->SetSize(round.size() + margin + (box->isTrigger() ? padding : Vec2{}));
        box->SetOffset(round.center());
    }
    if (!VerozeroPool::instance) return;
    for (const auto& verozero : VerozeroPool::instance->verozerosInScene)
        LetThroughIfItEats(verozero);
}

void Collectable::LetThroughIfItEats(const Ref<Verozero>& verozero) {
    for (const auto& box : sceneObject()->GetAll<BoxCollider>()) {
        // The last argument also turns the collision back on, for a Verozero that ate the old text
        // but not the new. Triggers are left alone, or an eater would go unnoticed.
        if (!box->isTrigger())
            Physics::IgnoreCollision(box, verozero->collider, verozero->EatsAnyOf(text));
    }
}

std::vector<Collectable::Glyph> Collectable::Glyphs() const {
    const Font font = textMesh()->font();
    const float em = textMesh()->fontSize() * WorldText::worldUnitsPerPoint;
    std::vector<Glyph> glyphs;
    // Starts half the text's width left of the middle. Two characters 1 and 3 wide start at -2, so
    // their centres are at -1.5 and 0.5.
    float pen = -font.Advance(text, em) / 2;
    for (std::string& character : Strings::Characters(text)) {
        const float width = font.Advance(character, em);
        glyphs.push_back({std::move(character), pen + width / 2, width});
        pen += width;
    }
    return glyphs;
}

Ref<Verozero> Collectable::VerozeroOf(const Ref<Collider>& collider) {
    if (collider->sceneObject()->layer() != Layers::PLAYER_LAYER) return {};
    return collider->Get<Verozero>();
}

void Collectable::OnTriggerEnter(const Ref<Collider>& other) {
    const auto verozero = VerozeroOf(other);
    if (!verozero) return;
    if (!verozero->EatsAnyOf(text)) return BeRefusedBy(verozero);
    WordManager::AwardPoints({text, sceneObject()->worldScale().x}, verozero->verozeroKey);
    Consumed();
}

void Collectable::BeRefusedBy(const Ref<Verozero>& verozero) {
    SFX::Unhappy(verozero->verozeroKey);
    // The empty key stands for all the Verozeros available, so the boxes show what can be eaten
    // here.
    ApplyColorBoxes("");
}

void Collectable::Consumed() {
    // Switched off, not destroyed.
    sceneObject()->SetActive(false);
}

void Collectable::TeleportToStart() {
    if (!StartLocation::instance) {
        Log::Info("TeleportToStart cant be used when there is no startlocation in scene: " +
                  Scenes::active()->name);
        return sceneObject()->SetActive(false);
    }
    sceneObject()->SetPosition(StartLocation::instance->sceneObject()->position());
    sceneObject()->SetAngle(0);
}

// An empty key replaces the remembered keys by all that are available; another key is added to
// them once. They are remembered even while the boxes are disabled.
void Collectable::ApplyColorBoxes(const std::string& verozeroKey) {
    if (verozeroKey.empty()) {
        coloredVerozeroKeys_.clear();
        if (const auto pool = VerozeroPool::instance)
            coloredVerozeroKeys_ = pool->verozeroKeysAvailable;
    } else if (!Has(coloredVerozeroKeys_, verozeroKey)) {
        coloredVerozeroKeys_.push_back(verozeroKey);
    }
    if (!colorBoxesEnabled) return;

    // Without this a second call would lay new boxes over the old ones.
    DestroyBoxes();
    const Rect ink = textMesh()->localInkBounds();
    for (const Glyph& glyph : Glyphs()) {
        if (!WantsBox(glyph.character)) continue;
        const auto box = Resources::LoadTemplate(colorBoxPath).Instantiate(sceneObject());
        box->SetLocalPosition(glyph.center, ink.center().y);
        const auto picture = box->Get<SpriteRenderer>();
        // The rim is shared by both sides: a glyph 1 wide gets a box 1.3 wide, 0.15 over on each
        // side.
        picture->SetSize(Vec2(glyph.width, ink.height() + margin.y) + boxRim,
                         SpriteRenderer::Mode::Sliced);
        picture->SetColor(VerozeroHelper::GetColorByVowel(glyph.character, CurrentLanguage()));
        pointers_.push_back(box);
    }
}

bool Collectable::WantsBox(const std::string& character) const {
    const std::string key = VerozeroHelper::GetVerozeroKeyByVowel(character, CurrentLanguage());
    // No key means that nobody eats this character. An empty list of remembered keys filters
    // nothing.
    if (key.empty() || (!coloredVerozeroKeys_.empty() && !Has(coloredVerozeroKeys_, key)))
        return false;
    const auto pool = VerozeroPool::instance;
    return !onlyApplyColorboxesForVowelsInScene || (pool && Has(pool->verozeroKeysAvailable, key));
}

void Collectable::DestroyBoxes() {
    // The list is emptied before the boxes go, and one that is already gone is passed over.
    for (const auto& box : std::exchange(pointers_, {})) {
        if (box) box->DestroyNow();
    }
}

// Held still for the spider to carry, and free to leave the camera's bounds until OnSpiderRelease.
void Collectable::OnSpiderGrab() {
    rigidbody2D()->SetKinematic(true);
    rigidbody2D()->Stop();
    clampToCameraBoundary = false;
}

void Collectable::OnSpiderRelease() {
    rigidbody2D()->SetKinematic(false);
    // Drops from rest, without the speed of being carried.
    rigidbody2D()->Stop();
    clampToCameraBoundary = true;
}

Vec2 Collectable::GetExtents() const {
    // Half the width of the text's bounds; the height is given as 0.
    return {textMesh()->localBounds().width() / 2, 0};
}
