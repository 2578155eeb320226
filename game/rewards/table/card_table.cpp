#include "game/rewards/table/card_table.h"

#include <algorithm>
#include <cmath>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/foundation/scene_furniture.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/achievements/achievement_manager.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/hud/back_button_look.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/rewards/table/card_flip.h"
#include "game/rewards/table/dummy_card.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Achievements::AchievementManager;

namespace Tumo::UI::AchievementCards {

namespace {

constexpr float longestKnockSeconds = 0.25f, slamCooldownSeconds = 0.3f;
/// At which a world unit, and so the hardest shake, is about 20 UI units.
constexpr float tableDistance = 50;
constexpr int columns = 6;
constexpr float cardGap = 12, rowGap = 44, tableMargin = 40, matMargin = 14;
/// The groove in which the thumb runs, down the right edge, with the arrow at its foot.
constexpr float grooveWidth = 12, grooveMiddleFromEdge = 48, grooveTop = 28;
constexpr float arrowSize = 80, arrowBob = 10, arrowBobSeconds = 1.2f;
constexpr Color woodDark = Color::Rgb(0x8A5434);
/// Over how much of the table still out of view below the arrow fades as the end comes in.
constexpr float arrowFadeDistance = 120;
constexpr float pageSeconds = 0.6f;

/// Fits its canvas to the camera's view, and then leaves it lying there, so that a shake shows.
class LyingCanvas final : public Behaviour {
    void OnUpdate() override {
        if (std::exchange(fittedFor_, Screen::size()) == Screen::size()) return;
        Get<Canvas>()->SetMode(Canvas::Mode::Camera);
        Get<Canvas>()->SetMode(Canvas::Mode::World);
    }

    Vec2 fittedFor_{};
};

/// Boards that repeat over its rectangle.
class Planks final : public Graphic {
public:
    std::shared_ptr<Texture> texture() const override { return wood_.texture(); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override {
        wood_.AddTiledTo(mesh, rect, Color::white, wood_.size());
    }

    Sprite wood_ = "Acards/paper/wood";
};

/// Spaces the shelves for the height of the screen, so that the first view ends in a gap and
/// cuts no shelf in two: the gaps widen until the next shelf begins just below the screen's foot.
class Shelves final : public Behaviour {
public:
    struct Shelf {
        Ref<UiRect> row, mat;
    };
    std::vector<Shelf> shelves;

    /// From the top of the first shelf to that of the first one below the first view.
    float page() const { return page_; }

private:
    void OnUpdate() override {
        const auto content = UiRect::Of(sceneObject());
        const float view = content->parent()->height();
        if (std::exchange(spacedFor_, view) == view) return;
        const float gap = Gap(view);
        float top = tableMargin;
        for (const Shelf& shelf : shelves) {
            shelf.row->SetAnchoredPosition({0, -top});
            shelf.mat->SetAnchoredPosition({0, -(top - matMargin)});
            top += shelf.row->height() + gap;
        }
        content->SetHeight(shelves.empty() ? top : top - gap + rowGap);
        page_ = 0;
        for (float pageTop = tableMargin, height = 0; const Shelf& shelf : shelves) {
            if (pageTop + shelf.row->height() + matMargin > view) break;
            height = shelf.row->height() + gap;
            pageTop += height;
            page_ += height;
        }
    }

    /// The widest gap that still shows as many whole shelves as the narrowest does.
    float Gap(float view) const {
        float top = tableMargin, rows = 0;
        int whole = 0;
        for (const Shelf& shelf : shelves) {
            if (top + shelf.row->height() + matMargin > view) break;
            rows += shelf.row->height();
            top += shelf.row->height() + rowGap;
            whole++;
        }
        if (whole == 0 || whole == std::ssize(shelves)) return rowGap;
        return std::max(rowGap, (view + matMargin - tableMargin - rows) / whole);
    }

    float spacedFor_ = -1;
    float page_ = 0;
};

/// Says that the table goes on below the screen: an arrow that bobs at the foot of the groove,
/// and fades as the last shelf comes into view. A tap on it brings the next shelves into view.
class ScrollHint final : public Behaviour {
public:
    Ref<ScrollView> view;
    Ref<UiRect> arrow;
    Ref<Shelves> shelves;

    void ShowNextShelves() {
        const float travel = hidden();
        if (travel <= 0) return;
        const float fromTop = travel * (1 - Math::Clamp01(view->normalizedPosition().y));
        const float end = 1 - std::min(travel, fromTop + shelves->page()) / travel;
        view->StopMovement();
        Tween::KillAll(this);
        Tween::To(
            this, [this] { return view->normalizedPosition().y; },
            [this](float y) { view->SetVerticalPosition(y); }, end, pageSeconds)
            .SetEase(Ease::OutCubic);
    }

private:
    float hidden() const {
        const Ref<UiRect>& content = view->content;
        return std::max(content->height() - content->parent()->height(), 0.f);
    }

    void OnUpdate() override {
        const float below = hidden() * Math::Clamp01(view->normalizedPosition().y);
        const float alpha = Math::Clamp01(below / arrowFadeDistance);
        Get<CanvasGroup>()->SetAlpha(alpha);
        // Once it has faded, a knock there reaches the table.
        Get<CanvasGroup>()->blocksTouches = alpha > 0;
        const float beat = static_cast<float>(Time::time()) * Math::pi / arrowBobSeconds;
        arrow->SetAnchoredPosition({0, -arrowBob * std::abs(std::sin(beat))});
    }
};

/// A thumb that shows which part of the table is in view, for a parent with a mouse as much as
/// for a child, and the arrow beneath it.
void AddScrollSigns(const Ref<SceneObject>& table, const Ref<ScrollView>& view,
                    const Ref<Shelves>& shelves) {
    const float edge = grooveMiddleFromEdge - grooveWidth / 2;
    const float arrowTop = arrowSize + arrowBob + 2 * grooveTop;
    const auto groove = AddImage(
        table, "Groove",
        Place::RightStrip(grooveWidth, {.top = grooveTop, .right = edge, .bottom = arrowTop}),
        {.sprite = "ui/widgets/bar", .color = Theme::ink.WithAlpha(0.16f), .pickable = false});
    view->thumb =
        AddImage(
            groove, "Thumb", Place::Fill(),
            {.sprite = "ui/widgets/bar", .color = Theme::paper.WithAlpha(0.9f), .pickable = false})
            ->uiRect();
    const float arrowEdge = grooveMiddleFromEdge - arrowSize / 2;
    const auto hint =
        AddGroup(table, "More Below",
                 Place::BottomRight(Vec2(arrowSize), {arrowEdge, grooveTop + arrowBob}));
    const auto disc =
        AddImage(hint, "Arrow", Place::Fill(),
                 {.sprite = "ui/widgets/disc", .color = Theme::paper, .pickable = false});
    AddImage(disc, "Sign", Place::Fill(Margins::All(arrowSize / 8)),
             {.sprite = "ui/icons/down", .color = woodDark, .pickable = false});
    const auto signs = hint->sceneObject()->Add<ScrollHint>();
    signs->view = view;
    signs->arrow = disc->uiRect();
    signs->shelves = shelves;
    hint->sceneObject()->Add<HitArea>();
    hint->sceneObject()->Add<Button>()->onClick.Subscribe(signs, &ScrollHint::ShowNextShelves);
}

Ref<Canvas> CreateTableCanvas(std::string name, const Ref<Camera>& camera, int order) {
    const auto canvas = CreateCanvas(std::move(name), {.sortingOrder = order, .camera = camera});
    canvas->SetPlaneDistance(tableDistance);
    return canvas;
}

/// The cards are placed once and for all, since they change their order as they are drawn; the
/// shelves are spaced for the screen.
Ref<Shelves> LayOutRows(const Ref<UiRect>& content) {
    const Vec2 cell = Card::size * UIDummyCard::scale + cardGap;
    const auto shelves = content->sceneObject()->Add<Shelves>();
    for (const auto& set : AchievementManager::data().achievementSets) {
        const auto row = AddRect(content, "Row")->sceneObject();
        const auto cards = UIDummyCard::AddRow(row, set);
        const int count = static_cast<int>(cards.size());
        const int lines = (count + columns - 1) / columns;
        if (lines == 0) continue;
        const int across = (count + lines - 1) / lines;
        const Vec2 size = cell * Vec2(across, lines);
        SetPlace(row, Place::Top(size));
        for (int i = 0; i < count; i++) {
            const Vec2 offset = cell * (Vec2(i % across, i / across) + 0.5f) - size / 2.f;
            UiRect::Of(cards[i]->sceneObject())->SetAnchoredPosition({offset.x, -offset.y});
        }
        const auto mat = AddImage(content, "Mat", Place::Top(size + 2 * matMargin),
                                  {.sprite = "Acards/paper/mat"});
        mat->sceneObject()->SetAsFirstSibling();
        shelves->shelves.push_back({UiRect::Of(row), mat->uiRect()});
    }
    return shelves;
}

}  // namespace

void UICardTable::BuildScene() {
    const auto eye = SceneObject::Create("Main Camera");
    eye->tag = Camera::mainTag;
    const auto camera = eye->Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 40;
    camera->backgroundColor = Theme::sand;
    // Without a child the scene is already on its way to the boot scene.
    if (!SaveManager::ProfileLoaded()) return;

    const auto canvas = CreateTableCanvas("Table Canvas", camera, 0);
    canvas->sceneObject()->Add<LyingCanvas>();
    const auto view = AddHitArea(canvas, "Table")->sceneObject();
    const auto content = view->Add<ScrollView>()->content =
        AddRect(view, "Content", Place::TopStrip(0));
    const auto shelves = LayOutRows(content);
    const auto wood =
        AddRect(content, "Wood", Place::Fill(Margins::Sides(-100, -800)))->sceneObject();
    wood->Add<Planks>();
    wood->SetAsFirstSibling();
    AddScrollSigns(view, view->Get<ScrollView>(), shelves);
    const auto table = view->Add<UICardTable>();

    BuildDimmer({.sortingOrder = 1, .camera = camera});
    const auto detail = CreateTableCanvas("Detail Canvas", camera, 2)->sceneObject();
    for (const float x : {0.05f, 0.2f, 0.8f, 0.95f})
        table->confettiCannons.push_back(AddConfettiCannon(detail, {x, 0}, 60 + 60 * x));
    detail->Add<CardFlip>();
}

void UICardTable::OnCreate() {
    instance = this;
}

void UICardTable::OnStart() {
    cameraStartPos_ = Camera::main()->sceneObject()->position();
    Audio::AssetBundleSoundLoader::LoadCardTable();
    ProgressBarManager::instance->ShowBackBtn(true);
    UIDummyCard::On_DetailCardOpen.Subscribe(this, [this] {
        const auto isWaiting = [](const Ref<UIDummyCard>& card) {
            return card->achievement->IsComplete() && card->state != UIDummyCard::State::Normal;
        };
        SceneObject::FindAny<BackButtonTouchHelper>()->OnDetailCardOpen(
            std::ranges::none_of(sceneObject()->GetAllInChildren<UIDummyCard>(), isWaiting));
    });
}

void UICardTable::OnDestroy() {
    Audio::AssetBundleSoundLoader::UnloadCardTable();
}

void UICardTable::SetScrolls(bool scrolls) {
    Get<ScrollView>()->StopMovement();
    Get<ScrollView>()->SetEnabled(scrolls);
}

void UICardTable::FireConfetti() {
    for (const auto& cannon : confettiCannons) cannon->Restart();
}

void UICardTable::OnPointerDown(const PointerEvent& event) {
    touchStarts_[event.pointerId] = Time::time();
}

void UICardTable::OnPointerUp(const PointerEvent& event) {
    const auto knocks = std::ranges::count_if(touchStarts_, [](const auto& touch) {
        return Time::time() - touch.second < longestKnockSeconds;
    });
    touchStarts_.erase(event.pointerId);
    if (Time::time() < cooldownEnd_) return;
    if (knocks == 1) Tap();
    if (knocks > 1) Slam();
}

void UICardTable::Tap() {
    onTableTapped.Raise();
    ShakeCamera(0.25f, 0.25f, 3);
    AudioClipManager::Play(Sounds::UI_RewardCards_Knock_Soft);
}

void UICardTable::Slam() {
    onTableSlammed.Raise();
    cooldownEnd_ = Time::time() + slamCooldownSeconds;
    ShakeCamera(1, 1, 10);
    AudioClipManager::Play(Sounds::UI_RewardCards_Knock_Hard);
}

void UICardTable::ShakeCamera(float seconds, float strength, int vibrato) {
    const auto eye = Camera::main()->sceneObject();
    const auto eitherWay = [&] { return Random::Value() > 0.5f ? strength : -strength; };
    Tween::KillAll(eye);
    eye->SetPosition(cameraStartPos_);
    Tween::ShakePosition(eye, Vec3{eitherWay(), eitherWay(), 0}, seconds, {.vibrato = vibrato});
}

}  // namespace Tumo::UI::AchievementCards
