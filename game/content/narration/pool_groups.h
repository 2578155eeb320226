#pragma once

#include <string>
#include <vector>

#include "game/content/narration/asset_bundle_sound_pool.h"
#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"

namespace Audio::AssetBundleSounds {

using Pool = AssetBundleSoundPool;

/// What a character's folders are called; empty for `none`.
std::string FolderOf(ActorIndex actor);

/// A folder with a pool for each character, and one that the trio shares.
class ActorGroup final {
public:
    explicit ActorGroup(std::string folder = {}) : folder_(std::move(folder)) {}

    /// Each of the trio has its own here.
    Pool GetByActor(ActorIndex actor) const { return Child(FolderOf(actor)); }
    /// The same, but the trio's shared one for each of them.
    Pool GetByBody(ActorIndex actor) const;
    /// That of whoever eats the vowel. It takes a Verozero's key too.
    Pool GetByVowel(const std::string& vowel, Language language) const;
    Pool zavoZuruDizo() const { return Child("ZavoZuruDizo"); }

    /// From the first of the current language's characters who has it.
    Ref<AudioClip> TryGetClip(const std::string& clipName) const;
    void Load(const std::vector<ActorIndex>& actors) const;
    /// For the current language's characters.
    void LoadAll() const;
    void LoadAllExceptTroll() const;
    /// The trio's shared pool stays.
    void Unload() const;

private:
    Pool Child(const std::string& name) const;

    std::string folder_;
};

/// One Verozero's own voice. The trio share theirs, but for the happy one.
struct Verozero {
    /// It has no clips for an actor who is no Verozero.
    explicit Verozero(ActorIndex actor);

    ActorGroup CallingOthers;
    Pool cry, disgust, happy, laughing;

    /// All that it may say in this company.
    void Load(const std::vector<ActorIndex>& others) const;
    void Unload() const;
};

/// A folder with a pool of takes for each letter.
class LetterPool final {
public:
    explicit LetterPool(std::string path) : path_(std::move(path)) {}

    /// Empty if the pack has no folder for it.
    Pool operator[](const std::string& letter) const;
    /// The take that is named after the letter.
    Ref<AudioClip> TryGetClip(const std::string& letter) const {
        return (*this)[letter].TryGetClip(letter);
    }
    void Load(const std::string& letter) const { TryGetClip(letter); }
    void Unload() const;
    const std::string& GetPath() const { return path_; }

private:
    std::string path_;
};

}  // namespace Audio::AssetBundleSounds
