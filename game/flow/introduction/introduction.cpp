/*
 * Moves the child through the slides and keeps the path taken in history_, whose last entry is the
 * slide on show. A chosen language leads straight to the save slide if its pack is on disk,
 * otherwise through a connection check, the pack's meta data and the download. Making the save and
 * fetching the pack may overlap: assetBundleReady_ tells Continue whether to show the ready slide
 * or the waiting one, and OnDownloadComplete picks up from there. Results arrive in callbacks, so
 * each step checks the state that it finds.
 */
#include "game/flow/introduction/introduction.h"

#include <algorithm>

#include "family/profiles/session/profile_session_manager.h"
#include "family/shell/family_manager.h"
#include "game/content/download/asset_bundle_downloader.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/network/internet_utility.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/save/analytics_helper.h"
#include "game/save/profile_info.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/net/reachability.h"
#include "platform/text/strings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

using Tumo::SceneManagement::SceneManager;
using Tumo::UI::Alerts::AlertConfig;

namespace Tumo::Introduction {
namespace {

constexpr float fadeSeconds = 0.3f;
/// From when one slide begins to fade out until the next begins to fade in.
constexpr float slideGapSeconds = 0.6f;

// Falls back to loneChildId with an empty name if the family manager, its session manager or a
// current session is absent.
ProfileInfo DescribeChild(Language language) {
    const auto family = ZevrinFamilyManager::Instance;
    const auto session = family && family->ProfileSessionManager
                             ? family->ProfileSessionManager->GetCurrent()
                             : nullptr;
    if (!session) return {Introduction::loneChildId, "", -1, language};

    ProfileInfo info(session->profile()->nickname, -1, language);
    // A blank id is not passed on, so the info keeps the file id that its constructor gave it.
    if (const std::string id = session->profile()->id(); !Strings::IsBlank(id)) info.SetFileId(id);
    return info;
}

}  // namespace

void Introduction::OnStart() {
    LocalizationManager::ReloadTextDictionary(LocalizationManager::GetLanguage());
    Next(slides.language, true);
}

void Introduction::OnUpdate() {
    if (Input::WasPressed(KeyCode::LeftArrow)) Back();
}

// The first call finds an empty history and passes a null `from`, so nothing fades out.
void Introduction::Next(const Ref<CanvasGroup>& nextSlide, bool instant) {
    const auto from = history_.empty() ? Ref<CanvasGroup>() : history_.back();
    history_.push_back(nextSlide);
    Transition(from, nextSlide, instant);
}

void Introduction::Back() {
    // The first slide has none before it. Behind the curtain a step back is refused, because the
    // callback in Continue is about to push the ready slide on top of the history.
    if (history_.size() < 2 || isBehindCurtain_) return;
    const auto from = history_.back();
    history_.pop_back();
    Transition(from, history_.back(), false);
}

void Introduction::Transition(Ref<CanvasGroup> from, Ref<CanvasGroup> to, bool instant) {
    Log::Info("Transition() from: {} to: {}", from ? from->sceneObject()->name : "",
              to->sceneObject()->name);
    const float duration = instant ? 0 : fadeSeconds;
    // A slide that follows itself must not count as replaced, or the completion callback below
    // would switch off the very slide that has just faded in.
    const bool replaces = from && from != to;
    if (replaces) {
        // The old slide stops taking touches at once, not when its fade ends, so a second tap
        // cannot trigger it on the way out.
        from->blocksTouches = from->interactable = false;
        Tween::CompleteAll(from);
        Tween::Fade(from, 0, duration).From(1.f).SetEase(Ease::InSine);
    }
    Tween::CompleteAll(to);
    to->blocksTouches = to->interactable = true;
    // With a replaced slide, the old one fades from 0 to 0.3 seconds and the new one from 0.6 to
    // 0.9. Only then is the old object switched off.
    Tween::Fade(to, 1, duration)
        .From(0.f)
        .SetEase(Ease::OutSine)
        .SetDelay(replaces && !instant ? slideGapSeconds : 0)
        .OnComplete([from, replaces] {
            if (replaces) from->sceneObject()->SetActive(false);
        });
    // Last, since a slide may move on as soon as it is enabled.
    to->sceneObject()->SetActive(true);
}

void Introduction::ChooseLanguage(Language language, std::function<void()> handBack) {
    // A save keeps the language that it was made in.
    if (!hasCreatedSave_) language_ = language;
    // Loads language_ rather than the argument: after a save exists the two can differ, and the
    // texts have to go back to the save's language.
    LocalizationManager::ReloadTextDictionary(language_);
    assetBundleReady_ = std::ranges::count(AssetBundleManager::GetLanguagesOnDisk(), language_) > 0;
    if (!assetBundleReady_) return StartDownload(std::move(handBack));
    Next(slides.createSave);
}

void Introduction::CreateSaveGame() {
    // Coming back to the save slide later skips this block, so no second profile is made. The flag
    // is set only after both creating and changing to the profile have succeeded, and Retry runs
    // the whole method again.
    if (!hasCreatedSave_) {
        const ProfileInfo info = DescribeChild(language_);
        if (!SaveManager::CreateNewProfile(info, "ZEVRIN_USER_CREATED_NEW_ACCOUNT_AND_PROFILE") ||
            !SaveManager::ChangeProfile(info.fileId())) {
            return AlertConfig("Generic.Alert.Error", "Generic.Alert.Error")
                .AddButton("Generic.Alert.Retry",
                           [self = Ref<Introduction>(this)] {
                               if (self) self->CreateSaveGame();
                           })
                .Show();
        }
        hasCreatedSave_ = true;
        // The user properties need a save.
        AnalyticsManagement::AnalyticsHelper::InitAnalytics();
        Tamrion::Helpers::EventHelper::onUpdateUserProperties.Raise();
    }
    Continue();
}

void Introduction::Continue() {
    // The waiting slide is left by OnDownloadComplete, not by the child.
    if (!assetBundleReady_) return Next(slides.waiting);
    isBehindCurtain_ = true;
    // The ready slide is put up instantly while the curtain is closed, so no fade between slides
    // is seen.
    TransitionManager::instance->Close(1, [self = Ref<Introduction>(this)] {
        self->isBehindCurtain_ = false;
        TransitionManager::instance->Open(0);
        self->Next(self->slides.ready, true);
    });
}

void Introduction::ActivateScene() {
    // The pack is stored and the mission cleared before the scene changes.
    assetBundleDownloader->SaveToDisk();
    MissionManager::SetCurrentMission(nullptr);
    SceneManager::LoadScene(SceneId::EscapeScene, false);
}

void Introduction::StartDownload(std::function<void()> handBack) {
    // The check and the meta download both answer later, so handBack is copied into each callback
    // rather than referred to.
    StartRoutine(InternetUtility::CheckInternetConnection([this, handBack](bool isConnected) {
        if (!isConnected) return InternetUtility::NoInternetError(false, handBack);
        assetBundleDownloader->StartMetaDownload(
            language_, [this, handBack](bool success, const std::string& error) {
                success ? OnMetaArrived(handBack) : Log::Warning(error);
            });
    }));
}

void Introduction::OnMetaArrived(std::function<void()> handBack) {
    // Only carrier data needs consent, with the file size put in place of {0}. Cancel calls
    // handBack, which frees the language slide's controls again.
    if (Network::reachability() != Reachability::CarrierData) return DownloadPack();
    const std::string message = Strings::Replace(
        LocalizationManager::GetTranslation("Generic.Alert.CellularNetwork.Message"), "{0}",
        fmt::format("{}", assetBundleDownloader->downloadedMeta()->fileSize));
    AlertConfig("Generic.Alert.CellularNetwork.Header", message)
        .AddButton("Generic.Alert.Continue",
                   [self = Ref<Introduction>(this)] {
                       if (self) self->DownloadPack();
                   })
        .AddButton("Generic.Alert.Cancel", std::move(handBack))
        .Show();
}

void Introduction::DownloadPack() {
    Next(slides.download);
    assetBundleDownloader->StartAssetBundleDownload(
        [this, language = language_](bool success, const std::string&) {
            if (success && language == language_) OnDownloadComplete();
        });
}

// What happens next depends on the slide on show. On the save slide, for example, only the flag
// changes, and Continue reads it once the save is made.
void Introduction::OnDownloadComplete() {
    assetBundleReady_ = true;
    if (history_.back() == slides.download) {
        Next(slides.createSave);
    } else if (history_.back() == slides.waiting) {
        Next(slides.ready);
    }
}

}  // namespace Tumo::Introduction
