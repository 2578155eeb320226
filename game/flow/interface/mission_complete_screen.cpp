/*
 * Plays the end of a level as one chain: enabling the screen starts Count, which sends the
 * collected coins and then the earned ones into the sack, fades out and closes the curtain. After
 * that comes a review question, if one is due, and then the map. Each coin carries a callback that
 * moves the tally, the gauge and the sack by one when it lands. These numbers are only for show:
 * the profile gets its gold in Earn, which GameMaster runs once the map is back.
 */
#include "game/flow/interface/mission_complete_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "family/shell/dialogs/rate_app_request.h"
#include "family/shell/family_manager.h"
#include "family/shell/rating/rate_app_manager.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/game_master.h"
#include "game/flow/interface/shared_interface.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/mission.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/ui/meadow.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/flights/coin_award_ui.h"
#include "game/rewards/hud/jump.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/rewards/hud/progress_slider_manager.h"
#include "game/rewards/hud/radial_progress_bar.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/report/report_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float fadeInSeconds = 1;
constexpr float fadeOutSeconds = 0.4f;
constexpr float coinInterval = 0.1f;
/// Time for the last coin to land, and for the child to see it.
constexpr float lingerSeconds = 1;
constexpr int coinsForFullProgress = 10;
constexpr int reviewAfterLevels = 4;
constexpr float reviewCurtainSeconds = 1.33f;
/// How the sack looks when it is empty, and how high the pile is when it is full.
constexpr float emptyScale = 0.3f, emptyPile = -40, fullPile = 28;

// Must be above zero, as coins are divided by it to find the full sacks, the rest and the fill.
int GoldPerSack() {
    return Globals::gameConstants().goldPrGoldsack;
}

}  // namespace

// Needs goldSack and canvasGroups filled in by the builder first. The sack's height is read here,
// before ShowFill changes it, for it stands for a full sack from then on. The HUD's group joins
// the list so that it fades together with the scenery.
void MissionCompleteScreen::OnCreate() {
    instance = this;
    defaultLocalScaleY_ = goldSack->localScale().y;
    canvasGroups.push_back(ProgressBarManager::instance->canvasGroup);
}

void MissionCompleteScreen::OnEnable() {
    // Taken once, so that the cheer and the coins that Earn pays rest on the same value.
    progressThisLevel_ = ProgressSliderManager::instance->GetTotalProgress();
    ScoreManager::On_GoldsackUpdate.Subscribe(this, &MissionCompleteScreen::UpdateCounter);
    UIManager::Instance->ChangeProgressBarComposition(Location::MissionCompleteScreen);
    // Clear at first, for CountCollectedGold to fade in.
    for (const auto& group : canvasGroups) group->SetAlpha(0);
    StartRoutine(Count());
}

void MissionCompleteScreen::OnDisable() {
    ScoreManager::On_GoldsackUpdate.Unsubscribe(this);
}

Routine MissionCompleteScreen::Count() {
    co_await CountCollectedGold();
    co_await CountEarnedGold();
    // Down to the bare paper, so that the curtain can take its place unnoticed.
    for (const auto& group : canvasGroups) Tween::Fade(group, 0, fadeOutSeconds).SetRealTime();
    co_await RealSeconds(fadeOutSeconds);
    AskForReviewAndLeave();
}

// Sets the tally back to what it was before this level's coins, and then lets each one land. With
// 12 coins in the level's count, 45 in the save and 7 collected, it starts at 50. If a sack held
// 20, that would be 2 full sacks and 10 coins in the third, and the seven landings would lead to
// 57 and 17.
Routine MissionCompleteScreen::CountCollectedGold() {
    const int collected = ScoreManager::instance->GetPercivedAmountOfCoins();
    // Wider, for the coins of a save may be the most that it can hold.
    const int before = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{ScoreManager::GetCurrentNumberOfCoins()} +
                                     SaveManager::currentProfile()->game.goldCoins - collected,
                                 0, std::numeric_limits<int>::max()));
    ScoreManager::instance->SetPercivedNumberOfGoldSacks(before / GoldPerSack());
    coinsInSack_ = before % GoldPerSack();
    coinsShown_ = before;
    ShowCoins(false);
    goldSackProgressBar->SetValue(coinsInSack_, false);
    ShowFill();

    for (const auto& group : canvasGroups) Tween::Fade(group, 1, fadeInSeconds).SetRealTime();
    co_await RealSeconds(0.5f);
    // Nothing to send, so the earned gold follows after the half second alone.
    if (collected <= 0) co_return;
    co_await RealSeconds(1);
    // The routine waits between coins but not for their landing, so the last ones may still be in
    // flight when the earned gold begins. They count whenever they land.
    for (int i = 0; i < collected; i++) {
        CoinAwardUI::instance->SpawnWalletToScreenCoins(sackOpeningPoint->position(), 1, false,
                                                        true, Landing());
        co_await RealSeconds(coinInterval);
    }
}

Routine MissionCompleteScreen::CountEarnedGold() {
    const auto bar = ProgressSliderManager::instance;
    // Progress is a float, so full progress is tested with a tolerance.
    if (Math::Approximately(progressThisLevel_, 1))
        ProgressSliderManager::Cheer(ProgressSliderManager::ProgressSfxType::AllCheer);
    co_await bar->CountScore([this, bar] {
        CoinAwardUI::instance->SpawnScreenToScreenCoins(bar->GetProgressHeadPosition(),
                                                        sackOpeningPoint->position(), 1, false,
                                                        false, Landing());
    });
    co_await RealSeconds(lingerSeconds);
}

// Holds a Ref and checks it, since a coin may land after the screen has gone.
std::function<void()> MissionCompleteScreen::Landing() {
    return [self = Ref<MissionCompleteScreen>(this)] {
        if (self) self->AddCoinToSack();
    };
}

void MissionCompleteScreen::AddCoinToSack() {
    // Read before the increment, so it is true for the first coin in an empty sack. The gauge gets
    // false for that coin, as it does for its starting value.
    const bool wasEmpty = coinsInSack_++ == 0;
    if (coinsInSack_ >= GoldPerSack()) {
        // If On_GoldsackUpdate is raised in here, the tally jumps with coinsShown_ still one
        // short; ShowCoins below puts the text right in the same call.
        ScoreManager::instance->AddPercivedGoldSacks(1);
        coinsInSack_ = 0;
        // The parent swells, since the sack's own scale says how full it is.
        Tween::CompleteAll(goldSack->parent());
        // The punch starts from the scale it finds. Completing the last one first keeps a second
        // full sack within half a second from starting on a swollen parent.
        Tween::PunchScale(goldSack->parent(), Vec3(0.25f), 0.5f, {.vibrato = 2});
    }
    AudioClipManager::Play(Sounds::UI_HUD_Coins);
    coinsShown_++;
    ShowCoins(false);
    goldSackProgressBar->SetValue(coinsInSack_, !wasEmpty);
    ShowFill();
}

void MissionCompleteScreen::ShowFill() {
    const float fill = static_cast<float>(coinsInSack_) / GoldPerSack();
    goldSack->SetLocalScale(goldSack->localScale().x,
                            Math::Lerp(emptyScale, defaultLocalScaleY_, fill));
    goldCoins->SetAnchoredPosition(
        {goldCoins->anchoredPosition().x, Math::Lerp(emptyPile, fullPile, fill)});
}

// The tally counts coins, which the child sees land; a full sack is cheered there all the same.
void MissionCompleteScreen::UpdateCounter(int) {
    ShowCoins(true);
}

void MissionCompleteScreen::ShowCoins(bool jumps) {
    goldSackCounter->SetText(std::to_string(coinsShown_));
    if (jumps) JumpForJoy(goldSackCounter->sceneObject(), 0.5f, 0.5f);
}

void MissionCompleteScreen::AskForReviewAndLeave() {
    // The sum goes over all worlds: two levels in one and one in another make 3, and this one
    // makes 4, which is when the question is due. The test is for equality, so a fifth level
    // doesn't bring it up again.
    const auto& completed = SaveManager::currentProfile()->map.missionsCompletedInEachWorld;
    // This one has not been counted yet.
    const int levels = std::reduce(completed.begin(), completed.end()) + 1;
    Log::Info("levelsCOmpleted: {}", levels);
    // Only where an answer goes somewhere: to a store's review, or to the feedback relay.
    const bool isDue = levels == reviewAfterLevels && Preferences::GetInt(reviewPreference) != 1 &&
                       RateAppManager::CanTakeAnswer();
    TransitionManager::instance->Close(isDue ? reviewCurtainSeconds : 0,
                                       [self = Ref<MissionCompleteScreen>(this), isDue] {
                                           if (self)
                                               isDue ? self->AskForReview() : self->ReturnToMap();
                                       });
}

// Each way out ends in ReturnToMap, or the child would be left behind the closed curtain. The
// preference is written only after an answer, so a failed request leaves it unset. Its key names
// no profile, so an answer given under one profile also spares the others.
void MissionCompleteScreen::AskForReview() {
    using namespace Zevrin::Family::UserDialogSystem;
    const auto family = ZevrinFamilyManager::Instance;
    if (!family || !family->UserDialogManager) return ReturnToMap();
    RateAppeDialogExtension::RequestRateApp(*family->UserDialogManager)
        .Subscribe(
            this,
            [this](RateAppDialogResult result) {
                Log::Info("requesting review result:{}", EnumName(result));
                Preferences::SetInt(reviewPreference, 1);
                Preferences::Save();
                ReturnToMap();
            },
            [this](const std::exception_ptr&) {
                Log::Write(LogKind::Exception, "exception requesting review");
                ReturnToMap();
            });
}

void MissionCompleteScreen::ReturnToMap() {
    UIManager::Instance->ShowMap(true);
    const auto master = GameMaster::instance;
    // The routine runs on GameMaster, so it doesn't hang on this screen staying active once the
    // map shows. For the same reason the callbacks hold no pointer to the screen, only a copy of
    // the progress.
    master->StartRoutine(master->CompleteMissionAfterTransition(
        [] {
            SaveManager::currentProfile()->Save();
            ProgressBarManager::ShowSavedGoldSacks();
        },
        [progress = progressThisLevel_] { Earn(progress); }));
}

// Changes the profile in memory and leaves the saving to the other callback. Without a current
// mission only the letter report is skipped; the gold still counts. A progress of 0.64 gives 6.4,
// which is rounded to 6 coins.
void MissionCompleteScreen::Earn(float progress) {
    ScoreManager::WriteTempGoldToSaveData();
    if (const auto mission = CurrentMission::Get()) {
        for (const auto& vowel : mission->vowels) ReportManager::UpdateVowelsPlayedWith(vowel);
        ReportManager::UpdateConsonantsPlayedWith(mission->crystalConsonant);
    }
    ScoreManager::AddGoldDirectly(Math::RoundToInt(progress * coinsForFullProgress));
}

Ref<SceneObject> BuildMissionCompleteScreen() {
    const auto root =
        CreateCanvas("MissionCompleteScreen", {.sortingOrder = InterfaceOrder::missionComplete})
            ->sceneObject();
    const auto screen = root->Add<MissionCompleteScreen>();
    // Lies on the root, outside the scenery's group, so it stays when the groups fade.
    AddCurtainPaper(root);
    const auto scenery = AddGroup(root, "Scenery");
    screen->canvasGroups = {scenery};
    AddMeadow(scenery);
    AddWavingTroll(scenery, Place::At(Anchors::bottom, {440, 385}, {-410, 230}),
                   "troll/parts/face-cheering");

    const auto dial =
        AddImage(scenery, "Dial", Place::Center({440, 440}, {0, -40}), {.sprite = "hud/dial"});
    const Place ring = Place::Fill(Margins::All(26));
    AddImage(dial, "Track", ring, {.sprite = "hud/gauge", .color = Theme::track});
    const auto gauge =
        AddImage(dial, "Gauge", ring, {.sprite = "hud/gauge", .color = Theme::sunny});
    screen->goldSackProgressBar =
        gauge->sceneObject()->Add<RadialProgressBar>(gauge, GoldPerSack());

    // A parent for the sack that takes the punch of a full one, as ShowFill owns the scale of the
    // sack itself.
    const auto stand = AddRect(dial, "Stand", Place::Center({}, {0, -112}));
    const auto sack = AddRect(stand, "Sack", Place::Bottom({220, 230}));
    screen->goldSack = sack->sceneObject();
    // Inside, pile and cloth are added from back to front, so that the pile rises behind the
    // cloth.
    AddImage(sack, "Inside", Place::Fill(), {.sprite = "hud/big_sack/inside"});
    screen->goldCoins =
        AddImage(sack, "Pile", Place::At(Anchors::top, {130, 100}).Pivoted(Anchors::top),
                 {.sprite = "hud/big_sack/pile"})
            ->uiRect();
    AddImage(sack, "Cloth", Place::Fill(), {.sprite = "hud/big_sack/cloth"});
    // A child of the sack, so the point that coins fly to follows the opening as the sack grows.
    screen->sackOpeningPoint =
        AddRect(sack, "Opening", Place::At(Anchors::top, {}, {0, -36}))->sceneObject();

    const auto tally = AddPanel(scenery, "Coins", Place::Center({290, 140}, {400, -130}));
    AddImage(tally, "Picture", Place::Left({100, 100}, 20), {.sprite = "hud/counters/coin"});
    screen->goldSackCounter = AddLabel(tally, "Number", Place::Center({160, 110}, {55, 2}),
                                       {.size = 76, .bold = true, .wrap = false});
    // Enabling starts the count, so it must stay off until a level is complete.
    root->SetActive(false);
    return root;
}
