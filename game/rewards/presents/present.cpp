/*
 * Carries a present from wrapping to purchase. AddTo builds the wrapped object, OnStart creates
 * the real furniture for it, and OnUpdate keeps its name tag, glow and dragging in step with the
 * coins and the touch. A touch that the coins allow runs Buy, which flies the sacks over, waits
 * for them and ends in Unbox. There the same furniture is handed to the house, the price is
 * deducted, the result saved and the present destroyed.
 */
#include "game/rewards/presents/present.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/ui/world_touches.h"
#include "game/level/effects/puffs.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/flights/coin_award_ui.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/furniture/tag.h"
#include "game/rewards/houses/house.h"
#include "game/save/profile.h"
#include "game/save/records/house_progress.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr Vec2 boxSize{2.6f, 2.4f};
/// In front of the house's outer wall.
constexpr int presentOrder = 20;
constexpr float growSeconds = 0.25f, sackSpacing = 0.25f;
constexpr float glowAlpha = 0.8f, glowSeconds = 0.3f;

int SacksFor(int coins) {
    // Rounds down: with 100 coins to a sack, 250 coins would make 2 sacks.
    return coins / Globals::gameConstants().goldPrGoldsack;
}

void AddPriceTag(const Ref<SceneObject>& parent, int price) {
    const auto tag = parent->AddChild("Price", {0, -0.35f});
    tag->Add<SpriteRenderer>("furniture/presents/price", 3);
    const auto text = tag->AddChild("Sacks", {-0.45f, 0.03f})
                          ->Add<WorldText>(std::to_string(SacksFor(price)), 12.f);
    text->SetColor(Theme::ink);
    text->sortingOrder = 4;
}

Sounds OpeningSoundOf(Season season) {
    switch (season) {
        case Season::Easter: return Sounds::Houses_Gifts_Open_Easter;
        case Season::Summer: return Sounds::Houses_Gifts_Open_Summer;
        case Season::Halloween: return Sounds::Houses_Gifts_Open_Halloween;
        case Season::Winter: return Sounds::Houses_Gifts_Open_Winter;
        case Season::Default: return Sounds::Houses_Gifts_Open;
    }
    // A value outside the enum ends up here and gets the winter sound.
    Log::Warning("Unknown Season! " + std::to_string(static_cast<int>(season)));
    return Sounds::Houses_Gifts_Open_Winter;
}

}  // namespace

Present::Present(const FurnitureInfo& item)
    : item(item), price(item.season == Season::Default ? item.price() : 0) {}

Ref<Present> Present::AddTo(const Ref<SceneObject>& parent, Vec2 position,
                            const FurnitureInfo& item, Color ribbon) {
    Ref<Present> present;
    Assemble([&] {
        const auto root = parent->AddChild(item.uniqueID + " Present", position);
        present = root->Add<Present>(item);
        present->dragableObj = root->Add<DragableObj>();
        present->dragableObj->BuildBody(boxSize);
        // It is not mirrored with the touch circle, so that its price stays readable.
        const auto wrapping = present->wrapping_ = root->AddChild("Wrapping");
        wrapping->Add<SortingGroup>(presentOrder);
        present->lightBeams_ = AddLightBeams(wrapping, 7);
        // Dark at first; OnUpdate fades them in.
        present->lightBeams_->SetAlpha(0);
        wrapping->AddChild("Paper")->Add<SpriteRenderer>(
            "furniture/presents/" + EnumName(item.season), 1);
        wrapping->AddChild("Ribbon")
            ->Add<SpriteRenderer>("furniture/presents/ribbon", 2)
            ->SetColor(ribbon);
        if (present->price > 0) AddPriceTag(wrapping, present->price);
    });
    return present;
}

void Present::OnStart() {
    // Made now and kept wrapped; Unbox later hands this very object to the house.
    itemRef_ = item.Instantiate(sceneObject()->position(), sceneObject());
    itemRef_->Wrap();
    Tween::Scale(wrapping_, 1, growSeconds).From(0.f);
    Touches::onTouchStart.Subscribe(this, &Present::OnTouchStart);
}

bool Present::CanAfford() const {
    int coins = SaveManager::currentProfile()->game.goldCoins;
    // The price is not deducted until Unbox, so what other presents still being bought will cost
    // is set aside here. With 500 coins and another present of 300 under way, one for 250 is
    // refused.
    for (const auto& other : SceneObject::FindAll<Present>()) {
        if (other.Get() != this && other->isBeingBought()) coins -= other->price;
    }
    // A free present passes even if those deductions leave less than nothing.
    return price <= 0 || coins >= price;
}

void Present::OnUpdate() {
    const bool isAffordable = price <= SaveManager::currentProfile()->game.goldCoins;
    // The house may have taken its furniture away already.
    if (!itemRef_ || !itemRef_->nameTag) return Log::Error("Null Something");
    const bool isPeekedAt = dragableObj->GetIsBeingMoved() || dragableObj->GetIsBeingHovered();
    dragableObj->isDragable = !isAffordable;
    isPeekedAt ? itemRef_->nameTag->Show(false) : itemRef_->nameTag->Hide(false);
    // Fades the full 0.8 in 0.3 seconds at any frame rate; a frame of 0.03 seconds moves it by
    // 0.08.
    lightBeams_->SetAlpha(Math::MoveTowards(lightBeams_->alpha(),
                                            isAffordable || isPeekedAt ? glowAlpha : 0,
                                            glowAlpha * Time::deltaTime() / glowSeconds));
}

void Present::OnTouchStart(const Touch& touch) {
    // A purchase under way ignores further touches, so that it is not paid for twice.
    if (touch.pickedObject != dragableObj->child || animationStarted_ || !WorldTouches::Enabled())
        return;
    if (!itemRef_) return Log::Error("Present has no content.");
    // Finishes the growing or an earlier punch first, so that the new punch starts from the full
    // scale.
    Tween::CompleteAll(wrapping_);
    Tween::PunchScale(wrapping_, Vec3(-0.1f), 0.3f, {.vibrato = 1});
    if (CanAfford()) {
        StartRoutine(Buy());
    } else {
        Audio::AudioManager::Play(AudioClip::Load("Sounds/PresentRefused"));
    }
}

Routine Present::Buy() {
    // Set before the first wait, since further touches and the CanAfford of other presents go by
    // it. It is not reset afterwards; the present is destroyed at the end.
    animationStarted_ = true;
    if (price > 0) AudioClipManager::Play(Sounds::Houses_Gifts_Buy);
    // Zero for a free present, which then waits just for the item not to be suspended.
    const int sacks = SacksFor(price);
    for (int sent = 0; sent < sacks; sent++) {
        CoinAwardUI::instance->SpawnGoldsackToWorldPosition(
            sceneObject()->position(), 1,
            [self = Ref<Present>(this)] {
                // The flight of a sack can outlast this present, so the count is touched only
                // while it exists.
                if (self) self->sacksArrived_++;
            },
            [] { ScoreManager::instance->RemovePercivedGoldSacks(1); });
        co_await Seconds(sackSpacing);
    }
    // What is let loose while the game stands still would stay frozen in the air.
    co_await Until([this, sacks] { return sacksArrived_ >= sacks && !itemRef_->isSuspended(); });
    Unbox();
}

void Present::Unbox() {
    const auto house = House::instance;
    itemRef_->Unwrap();
    house->AddHouseItem(itemRef_);
    house->progress().boughtFurnitureCount++;
    if (item.season != Season::Default) {
        // PresentDispenser looks this record up, and does not offer an opened item again.
        house->progress().specialPresents.Set(item.uniqueID, PresentState{.opened = true});
        LogInDevelopment(item.uniqueID + " added to save!");
        AudioClipManager::Play(Sounds::Book_Open);
    }
    ScoreManager::RemoveCoin(price);
    ScoreManager::WriteTempGoldToSaveData();
    // One save holds both the payment and what it bought.
    house->SaveFurniture();

    AudioClipManager::Play(OpeningSoundOf(item.season));
    Resources::LoadTemplate(smokePuffPath).Instantiate(sceneObject()->position());
    // Comes last, as the lines above still read this object's position and item; Buy does nothing
    // after it either.
    sceneObject()->DestroyNow();
}
