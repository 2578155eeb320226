/*
 * Turns the writing lock's JSON resource into lookup tables and answers from them how a text is to
 * be written. Read() parses the file into plain strings and converts them to curves and places
 * keyed by code point. GetBundle() splits a text into code points and asks GetLetter() about each,
 * which joins the strokes from FindStrokes() with the colour and sprite from GetCharacter(). The
 * lookups are const and rely on Read() having refused a file without letters.
 */
#include "game/locks/writing/writing_lock_data_object.h"

#include <array>

#include "game/foundation/current_language.h"
#include "game/foundation/verozero_helper.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace Tamrion::WritingLock {
namespace {

struct File {
    std::string fallbackColor;
    std::map<std::string, std::string> characters, letters, accents;
    std::map<std::string, std::array<float, 2>> accentPlaces;

    void Describe(JsonFields& f) {
        f("fallbackColor", fallbackColor);
        f("characters", characters);
        f("letters", letters);
        f("accents", accents);
        f("accentPlaces", accentPlaces);
    }
};

}  // namespace

std::shared_ptr<WritingLockDataObject> WritingLockDataObject::Load() {
    return Resources::Load<WritingLockDataObject>(resourceName);
}

std::shared_ptr<WritingLockDataObject> WritingLockDataObject::Read() {
    const auto file =
        ReadJson<File>(Resources::LoadText(resourceName).value_or(""), {.rejectUnknown = true});
    const auto data = std::make_shared<WritingLockDataObject>();
    // A colour that does not parse becomes this default and does not fail the load.
    data->fallbackColor_ = Color::Parse(file.fallbackColor).value_or(Color{0, 1, 1});
    data->characters_ = file.characters;
    // Only the first code point of a key counts, here and in the two loops below. If two keys
    // share it, the later one in the map's order wins.
    for (const auto& [letter, path] : file.letters)
        data->letters_[Unicode::First(letter)] = BezierCurve::Parse(path);
    for (const auto& [mark, path] : file.accents)
        data->accents_[Unicode::First(mark)] = BezierCurve::Parse(path);
    for (const auto& [letter, place] : file.accentPlaces)
        data->accentPlaces_[Unicode::First(letter)] = {place[0], place[1]};
    // GetLetter() dereferences letters_.begin(), so an empty table must not get past this point.
    if (data->letters_.empty()) throw FormatError("The WritingLockDataObject has no letters");
    return data;
}

std::optional<std::vector<BezierCurve>> WritingLockDataObject::FindStrokes(char32_t letter) const {
    if (letters_.contains(letter)) return letters_.at(letter);
    const std::u32string parts = Unicode::Decode(Unicode::Decomposed(Unicode::Encode(letter)));
    // "é" gives two parts, "e" and the combining acute, and can be composed. A plain letter gives
    // one part, and a letter with two marks gives three, so both end here.
    if (parts.size() != 2) return std::nullopt;
    // The accent takes the place of the dot.
    const char32_t base = parts[0] == U'i' ? U'ı' : parts[0];
    if (!accentPlaces_.contains(base) || !accents_.contains(parts[1])) return std::nullopt;
    // A copy, so the accent's strokes are added after the base's without changing the table. at()
    // throws if a letter has an accent place but no strokes.
    auto strokes = letters_.at(base);
    for (const BezierCurve& stroke : accents_.at(parts[1]))
        strokes.push_back(stroke.Placed(accentPlaces_.at(base)));
    return strokes;
}

WritingLockDataObject::CharacterInfo WritingLockDataObject::GetCharacter(char32_t letter) const {
    const auto eater = characters_.find(
        VerozeroHelper::GetVerozeroKeyByVowel(Unicode::Encode(letter), CurrentLanguage()));
    if (eater == characters_.end()) return {.color = fallbackColor_};
    return {VerozeroHelper::GetColorByVerozeroKey(eater->first), eater->second};
}

WritingLockDataObject::LetterInfo WritingLockDataObject::GetLetter(char32_t letter) const {
    const auto strokes = FindStrokes(letter);
    if (!strokes) {
        Log::Error("The letter \"{}\" is unsupported: add it to the {}. Returning element 0!",
                   Unicode::Encode(letter), resourceName);
    }
    // The argument of value_or() is evaluated even when strokes were found, so letters_ must never
    // be empty. The substitute is the entry with the lowest code point.
    return {letter, strokes.value_or(letters_.begin()->second), GetCharacter(letter)};
}

WritingLockDataObject::Bundle WritingLockDataObject::GetBundle(const std::string& text) const {
    Bundle bundle{.text = text};
    for (const char32_t letter : Unicode::Decode(text)) bundle.letters.push_back(GetLetter(letter));
    return bundle;
}

}  // namespace Tamrion::WritingLock
