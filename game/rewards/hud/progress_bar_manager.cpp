/*
 * Builds the HUD once and then shows a different selection of it in each place. BuildHud creates
 * every part, hands the references to ProgressBarManager and switches the parts off; Compose later
 * turns them on or off by location. The counters look after their own numbers through events,
 * while the manager decides only whether they are present and how they are coloured. The flight
 * layer lies outside the bar, so that selection does not touch it.
 */
#include "game/rewards/hud/progress_bar_manager.h"

#include "game/foundation/config/globals.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/flights/coin_award_ui.h"
#include "game/rewards/hud/counters.h"
#include "game/rewards/hud/progress_slider_manager.h"
#include "game/rewards/hud/star_burst.h"
#include "game/rewards/hud/starbar.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// From the top of the screen to the middle of the HUD's row.
constexpr float rowDepth = 68;
constexpr int starSlots = 3;

/// All counters lie in the same corner, since no place shows two. The object is at its picture.
template <class Counter>
Ref<Counter> AddCounter(const UiParent& hud, const char* name, Sprite picture) {
    const auto root = AddRect(hud, name, Place::At(Anchors::topRight, {}, {-72, -rowDepth}));
    const auto counter = root->sceneObject()->Add<Counter>();
    // Two switches decide whether a counter is seen: Compose turns the root on by place, and the
    // counter turns this holder on by amount. Keeping them on separate objects lets neither undo
    // the other.
    counter->holder = AddRect(root, "Holder", {})->sceneObject();
    AddImage(counter->holder, "Picture", Place::Center({84, 84}),
             {.sprite = std::move(picture), .preservesAspect = true, .pickable = false});
    // The number is 130 wide and centred 114 to the left, so it ends at -49, just short of the
    // picture's edge at -42. Aligned right and unwrapped, it grows to the left, away from the
    // picture.
    counter->text = AddLabel(counter->holder, "Number", Place::Center({130, 84}, {-114, 2}),
                             {.text = "0",
                              .size = 58,
                              .color = Color::white,
                              .bold = true,
                              .alignment = Anchors::right,
                              .wrap = false});
    return counter;
}

void Paint(Label& label, Color color, Color rim) {
    TextStyle style = label.style();
    style.color = color;
    style.outline = TextStyle::Outline{rim, 0.1f};
    label.SetStyle(style);
}

void AddStarbar(const UiParent& parent) {
    const auto root = AddRect(parent, "Keyword Stars", Place::Left({200, 72}));
    const auto bar = root->sceneObject()->Add<Starbar>();
    bar->starSprite = "hud/counters/star-filled";
    bar->starBoarder = "hud/counters/star-empty";
    for (int i = 0; i < starSlots; i++) {
        // Filled from the right: the centres lie at -34, -100 and -166, and the third slot's left
        // edge, at -200, just meets that of the 200-wide row. More slots need a wider row.
        const auto slot =
            AddRect(root, "Slot", Place::At(Anchors::right, {68, 68}, {-34.f - 66 * i, 2}));
        const auto star =
            AddImage(slot, "Star", Place::Fill(), {.sprite = bar->starBoarder, .pickable = false});
        bar->slots.push_back({slot->sceneObject(), star, AddStarBurst(slot)});
        slot->sceneObject()->SetActive(false);
    }
}

Ref<SceneObject> AddLevelProgress(const UiParent& hud) {
    const auto root =
        AddRect(hud, "Progress", Place::At(Anchors::top, {800, 72}, {-60, -rowDepth}));
    AddStarbar(root);
    // Starts 20 past the stars and ends at 680 of the 800. Its height matches segmentHeight in
    // progress_slider.cpp.
    const auto bar = AddRect(root, "Bar", Place::Left({460, 44}, 220));
    // The negative margin lets the background reach 7 beyond the bar on every side, as a rim.
    bar->sceneObject()->Add<ProgressSliderManager>()->background =
        AddImage(bar, "Background", Place::Fill(Margins::All(-7)),
                 {.sprite = "hud/pill",
                  .color = Theme::ink.WithAlpha(ProgressSliderManager::emptyAlpha),
                  .pickable = false});
    return root->sceneObject();
}

}  // namespace

void ProgressBarManager::Compose(Location location) {
    // The parent menu leaves the HUD just as the last place composed it. For other places each
    // part is set outright, on or off, so nothing lingers.
    if (location == Location::ParentMenu) return;
    const bool isLevel = location == Location::Level;
    // The completion screen keeps the level's coins and bar, but has no back button.
    const bool countsLevel = isLevel || location == Location::MissionCompleteScreen;
    const bool isMap = location == Location::Map;
    const bool isBook = location == Location::Book;
    const bool isHouse = location == Location::House;

    SetTextColor(isMap ? Color::black : Color::white);
    // A child in the tutorial has nowhere else to go.
    ShowBackBtn(
        isBook || isHouse ||
        (isLevel && SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial()));
    ShowCoinCounter(countsLevel);
    ShowProgressBar(countsLevel);
    ShowGoldSackCounter(isMap || isHouse);
    ShowStarCoinCounter(isBook);
    // Comes after the sack counter is switched on, because that counter listens for updates only
    // while it is enabled.
    if (isMap || isBook || isHouse) ShowSavedGoldSacks();
}

// Black is a signal here, not the colour used: it gives darkColor with a paper rim, while another
// colour is kept and gets a dark rim. The star counter is left out, as BuildHud paints it once and
// for all.
void ProgressBarManager::SetTextColor(Color color) {
    const bool isDark = color == Color::black;
    for (const auto& text : {goldSackCounterText, coinCounterText})
        Paint(*text, isDark ? darkColor : color, isDark ? Theme::paper : darkColor);
}

void ProgressBarManager::ShowSavedGoldSacks() {
    // With no ScoreManager there is nothing to pass the number on, and the counter keeps what it
    // shows.
    if (!ScoreManager::instance) return;
    ScoreManager::instance->SetPercivedNumberOfGoldSacks(
        SaveManager::currentProfile()->game.goldCoins / Globals::gameConstants().goldPrGoldsack);
}

Ref<ProgressBarManager> BuildHud(int sortingOrder, const BackAction& addBackAction) {
    const auto canvas = CreateCanvas("HUD", {.sortingOrder = sortingOrder});
    const auto bar = AddGroup(canvas, "Bar");
    const auto hud = bar->sceneObject()->Add<ProgressBarManager>();
    hud->canvasGroup = bar;
    // Must be set before the first SetTextColor, which uses it in both of its cases.
    hud->darkColor = Theme::ink;

    hud->backBtn = AddRect(bar, "Back", Place::At(Anchors::topLeft, {104, 104}, {72, -rowDepth}))
                       ->sceneObject();
    BuildBackButton(hud->backBtn, addBackAction);
    hud->progressBar = AddLevelProgress(bar);

    const auto coins = AddCounter<CoinCounterUI>(bar, "Coin Counter", "hud/counters/coin");
    hud->coinCounter = coins->sceneObject();
    hud->coinCounterText = coins->text;
    const auto sacks = AddCounter<GoldsackCounterUI>(bar, "Sack Counter", "hud/counters/sack");
    hud->goldSackCounter = sacks->sceneObject();
    hud->goldSackCounterText = sacks->text;
    const auto stars = AddCounter<StarCounterUI>(bar, "Star Counter", "hud/counters/star");
    hud->bookStarCounter = stars->sceneObject();
    Paint(*stars->text, Color::white, Theme::ink);

    // A sibling of the bar and not a child, so the loop below leaves it active and coins can fly
    // whichever parts are shown.
    const auto flights = AddRect(canvas, "Flights")->sceneObject()->Add<CoinAwardUI>();
    flights->coinCounter = hud->coinCounter;
    flights->goldsackCounterImage = sacks->holder->GetInChildren<Image>();
    flights->coinSprite = "hud/counters/coin";
    flights->starSprite = "hud/counters/star";

    // Done last, once the parts are built and wired; the first Compose brings back those that its
    // place needs.
    for (const auto& part : bar->sceneObject()->children()) part->SetActive(false);
    return hud;
}
