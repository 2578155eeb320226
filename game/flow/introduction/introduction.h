#pragma once

#include <functional>
#include <vector>

#include "game/foundation/language.h"
#include "game/foundation/singleton.h"

class AssetBundleDownloader;
class CanvasGroup;

namespace Tumo::Introduction {

/// Leads a child who has no save through a deck of slides: a language is chosen, its pack is
/// fetched if need be, the save is made, and the play button opens the escape scene.
class Introduction final : public Singleton<Introduction> {
public:
    /// Whom the save is made for when there is no family framework to say.
    static constexpr const char* loneChildId = "auto";

    struct Slides {
        Ref<CanvasGroup> language, download, createSave;
        /// For a child who gets past the save before the pack has come.
        Ref<CanvasGroup> waiting;
        Ref<CanvasGroup> ready;
    };

    Slides slides;
    Ref<AssetBundleDownloader> assetBundleDownloader;

    Language language() const { return language_; }

    void Next(const Ref<CanvasGroup>& nextSlide, bool instant = false);
    /// Does nothing on the first slide.
    void Back();
    /// Goes on with this language. `handBack` is called if the child has to confirm it again.
    void ChooseLanguage(Language language, std::function<void()> handBack);
    /// Makes the save unless that has been done, and goes on to the ready slide.
    void CreateSaveGame();
    /// Stores the pack, and leaves for the escape scene.
    void ActivateScene();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Transition(Ref<CanvasGroup> from, Ref<CanvasGroup> to, bool instant);
    void Continue();
    void StartDownload(std::function<void()> handBack);
    void OnMetaArrived(std::function<void()> handBack);
    void DownloadPack();
    void OnDownloadComplete();

    Language language_{};
    std::vector<Ref<CanvasGroup>> history_;
    bool assetBundleReady_ = false;
    bool hasCreatedSave_ = false;
    bool isBehindCurtain_ = false;
};

}  // namespace Tumo::Introduction
