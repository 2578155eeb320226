/*
 * Keeps what the plant has swallowed in three ordered lists and spreads the news when something
 * goes in or out. Things enter through Add and leave through RemoveAtIndex, so the lists, the
 * parts and the events are kept in step in those two places. The searches for disliked things hand
 * RemoveAtIndex an index, or -1 when nothing is found, and it answers -1 with an empty Ref.
 */
#include "game/obstacles/plant/plant_stomach.h"

#include <algorithm>
#include <concepts>

#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "platform/text/unicode.h"

namespace Tamrion::Plant {

using Helpers::EventHelper;

namespace {

constexpr float depthInside = 10;

/// A word or a Verozero goes in with all its parts.
template <class T>
std::vector<Ref<IPlantEdible>> PartsOf(const Ref<T>& thing) {
    if constexpr (std::same_as<T, IPlantEdible>) {
        return {thing};
    } else {
        return thing->sceneObject()->template GetAllInChildren<IPlantEdible>(Inactive::Include);
    }
}

// When the preference is one of the trio's, "$" is the one liked key. Otherwise a Verozero is
// liked if it has the key itself or the one the current language gives for that vowel. Only its
// own key is lower-cased here, so the direct comparison needs a preference in lower case.
bool IsDisliked(const Verozero& verozero, const std::string& key) {
    const std::string own = Unicode::ToLower(verozero.verozeroKey);
    if (PlantStomach::IsZuruDizoZavo(key)) return own != "$";
    return own != key && own != VerozeroHelper::GetVerozeroKeyByVowel(key, CurrentLanguage());
}

bool IsDisliked(const Word& word, const std::string& key) {
    const std::string text = Unicode::ToLower(word.text);
    return PlantStomach::IsZuruDizoZavo(key) ? !PlantStomach::IsZuruDizoZavo(text) : text != key;
}

/// Its index, or -1.
int NewestDisliked(const auto& compartment, const std::string& key) {
    // An empty key must stop here, or the contents would be compared with it and found disliked.
    if (key.empty()) return -1;
    int index = compartment.count() - 1;
    while (index >= 0 && !IsDisliked(*compartment.contents()[index], key)) --index;
    return index;
}

}  // namespace

template <class T>
bool PlantStomach::Compartment<T>::Add(const Ref<T>& thing) {
    if (std::ranges::count(contents_, thing) > 0) return false;
    for (const auto& part : PartsOf(thing)) part->OnPlantEat();
    // Stored before the events are raised, so that listeners already find it in contents() and
    // count().
    contents_.push_back(thing);
    onEat.Raise(thing);
    stomach_.onEat.Raise();
    stomach_.onChanged.Raise();
    EventHelper::onPlantEat.Raise(thing);
    return true;
}

template <class T>
bool PlantStomach::Compartment<T>::Remove(const Ref<T>& thing) {
    // A thing that is not found gives the index count(), which RemoveAtIndex turns down.
    const auto index = std::ranges::find(contents_, thing) - contents_.begin();
    return static_cast<bool>(RemoveAtIndex(static_cast<int>(index)));
}

template <class T>
Ref<T> PlantStomach::Compartment<T>::RemoveAtIndex(int index) {
    if (index < 0 || index >= count()) return {};
    const Ref<T> thing = contents_[index];
    for (const auto& part : PartsOf(thing)) part->OnPlantRelease();
    onRelease.Raise(thing);
    EventHelper::onPlantRelease.Raise(thing);
    // Erased by value, which stays right even if a listener above has shifted the indices. Until
    // here the thing is still in contents(); the stomach's own events come when it is gone.
    std::erase(contents_, thing);
    stomach_.onRelease.Raise();
    stomach_.onChanged.Raise();
    return thing;
}

template <class T>
void PlantStomach::Compartment<T>::RemoveAll() {
    while (!empty()) RemoveAtIndex(0);
}

// The member templates are defined in this file, so a new kind of compartment needs its own line
// here to link.
template class PlantStomach::Compartment<Verozero>;
template class PlantStomach::Compartment<Word>;
template class PlantStomach::Compartment<IPlantEdible>;

bool PlantStomach::ContainsDislikedVerozeros(const std::string& key) const {
    return NewestDisliked(verozeros, key) >= 0;
}

bool PlantStomach::ContainsDislikedObjects(const std::string& key) const {
    return NewestDisliked(words, key) >= 0 || ContainsDislikedVerozeros(key);
}

Ref<Verozero> PlantStomach::RemoveNextDislikedVerozero(const std::string& key) {
    return verozeros.RemoveAtIndex(NewestDisliked(verozeros, key));
}

Ref<Word> PlantStomach::RemoveNextDislikedWord(const std::string& key) {
    return words.RemoveAtIndex(NewestDisliked(words, key));
}

void PlantStomach::RemoveAllDislikedVerozeros(const std::string& key) {
    while (RemoveNextDislikedVerozero(key)) continue;
}

void PlantStomach::RemoveAllDislikedWords(const std::string& key) {
    while (RemoveNextDislikedWord(key)) continue;
}

// The answer for a vowel depends on the current language, while "$" needs no lookup.
bool PlantStomach::IsZuruDizoZavo(const std::string& vowel) {
    return vowel == "$" || VerozeroHelper::GetVerozeroKeyByVowel(vowel, CurrentLanguage()) == "$";
}

void PlantStomach::MoveContentsToPosition(Vec3 position) const {
    position.z += depthInside;
    for (const auto& verozero : verozeros.contents())
        verozero->sceneObject()->SetPosition(position);
    for (const auto& word : words.contents()) word->sceneObject()->SetPosition(position);
}

void PlantStomach::Clear() {
    words.RemoveAll();
    verozeros.RemoveAll();
}

}  // namespace Tamrion::Plant
