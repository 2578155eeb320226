/*
 * Lets a tester pick a folder of the loaded child's language pack and step through its clips.
 * Showing the object fills the dropdown from the pack's manifest and loads the first folder;
 * choosing a folder loads that one. Both ways end in InitializeClip, which sets the index and the
 * two labels together. Playing and copying then work on whatever clip() gives.
 */
#include "game/diagnostics/qa/audio_qa.h"

#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/asset_bundle_meta.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/input/input.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/graphics/label.h"

void AudioQA::LoadClipsInSubdirectory() {
    // Cleared before the dropdown is looked at, so with no folders to choose from no clips of an
    // earlier child stay behind.
    loadedClips_.clear();
    if (!dropdown->options().empty())
        loadedClips_ = AssetBundleManager::GetAudioClipsAtPath(dropdown->chosenText());
    InitializeClip(0);
}

void AudioQA::ScrollClip(int direction) {
    const std::size_t count = loadedClips_.size();
    // Adding count - 1 steps back without the unsigned index going below zero: with 3 clips, from
    // 0, (0 + 2) % 3 is 2. Whatever is not 1 steps back.
    if (count > 0) InitializeClip((clipIndex_ + (direction == 1 ? 1 : count - 1)) % count);
}

void AudioQA::PlayLoadedAudioClip() const {
    if (!clip()) return;
    const auto qaPlayer = Get<AudioSource>();
    qaPlayer->Stop();
    qaPlayer->PlayOneShot(clip());
}

void AudioQA::CopyContent() const {
    if (clip()) Input::SetClipboard(path->text());
}

void AudioQA::OnEnable() {
    std::string header;
    std::vector<std::string> paths;
    if (SaveManager::ProfileLoaded()) {
        const Language language = SaveManager::currentProfile()->language;
        header = "Audio Player: " + EnumName(language);
        if (const LanguagePack* pack = AssetBundleManager::GetAssetBundleForLanguage(language)) {
            for (const auto& [folder, files] : pack->meta->manifest) paths.push_back(folder);
        }
    }
    languageHeader->SetText(header);
    dropdown->SetOptions(std::move(paths));
    LoadClipsInSubdirectory();
}

void AudioQA::InitializeClip(std::size_t index) {
    clipIndex_ = index;
    // A folder may hold only folders; the button still says what it is for.
    clipName->SetText(clip() ? clip()->name() : "Play Clip");
    path->SetText(clip() ? Unicode::ToLower(dropdown->chosenText() + clip()->name()) : "");
}

// Empty when the index is past the end, as index 0 is in a folder without clips.
Ref<AudioClip> AudioQA::clip() const {
    return clipIndex_ < loadedClips_.size() ? loadedClips_[clipIndex_] : Ref<AudioClip>();
}
