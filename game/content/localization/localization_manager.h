#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/words/alphabet.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/behaviour.h"

class ITexts;
enum class Language;

/// Says which language is current, and serves what is built into the app for it: texts, furniture
/// names and the alphabet. Everything is static, and loaded on first use.
///
/// Texts stay in the language that they were loaded for. Each game scene has one of these
/// components, which drops them as the scene ends, so the next child gets their own.
class LocalizationManager final : public Behaviour {
public:
    using Texts = OrderedMap<std::string, std::string>;

    /// These texts, for the folders of the game below the content.
    static const ITexts& texts();

    /// After a Reload.
    static inline Event<> On_RefreshLocalizationEvent;

    /// The current child's; without one the device's if the build has it, or else the default.
    static Language GetLanguage();
    /// The resource path of one of a language's text assets, such as "worldWords".
    static std::string TextAssetPath(Language language, std::string_view name);

    /// A key that is missing logs an error, and stands for its own text.
    static std::string GetTranslation(const std::string& key);
    /// The same in any language. It reads that language's file at each call.
    static std::string GetTranslation(const std::string& key, Language language);
    static std::optional<std::string> TryGetTranslation(const std::string& key);
    static Texts GetTextDictionary(Language language);
    static void LoadTextDictionary(Language language);
    static void ReloadTextDictionary(Language language);
    static std::optional<Language> GetLoadedDictionaryLanguage();
    /// In the order of the file, which is the same in every language.
    static const std::vector<std::string>& TextKeys();

    /// By a key such as "Sofa.Noun" or "Sofa.Verb". Throws ArgumentError if it is missing.
    static std::string GetFurnitureTranslation(const std::string& key);
    static void LoadFurnitureDictionary(Language language);
    static void ReloadFurnitureDictionary(Language language);
    /// One for each text of the file, without its suffix: "Sofa", "Sofa", "Lamp", "Lamp".
    static const std::vector<std::string>& FurnitureKeys();

    /// Those of all ten languages, one after the other.
    static const std::vector<std::string>& AudioKeys();
    static void LoadAudioDictionary();

    /// Throws an Error if the language has none. It lasts until the app ends.
    static const Alphabet& RequireAlphabet(Language language);

    /// Drops the texts and the lists of keys.
    static void Unload();

private:
    void OnDisable() override { Unload(); }
};
