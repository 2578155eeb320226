/*
 * Small behaviours that change how an object looks, mostly as it is enabled or disabled. Where a
 * list to pick from is empty, or a text has no component to go to, the object is left as it is.
 */
#include "game/foundation/ui/ui_behaviours.h"

#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "platform/text/world_text.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

void WobbleRectTransform::OnEnable() {
    wobble_ = Tween::LocalMoveY(sceneObject(), amount, duration)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void WobbleRectTransform::Reset() {
    // Killed first, as the tween loops forever and would move the object off the restored
    // position.
    wobble_.Kill();
    sceneObject()->SetLocalPosition(defaultPosition_);
}

void LoadSpriteFromResources::IsShowing(bool showing) {
    // Remembered so that OnEnable can apply the same choice again after OnDisable has taken the
    // sprite away.
    isShowing = showing;
    if (!img) img = Get<Image>();
    img->SetSprite(showing ? Sprite::Find(pathToImage) : Sprite());
}

void LoadSpriteFromResources::OnDisable() {
    if (img) img->SetSprite({});
}

void ValueToText::SetText(const std::string& text) {
    if (const auto label = Get<Label>()) {
        label->SetText(text);
    } else if (const auto worldText = Get<WorldText>()) {
        worldText->SetText(text);
    }
}

void ValueToText::SetText(float value) {
    SetText(Strings::FromNumber(value));
}

void RandomColorImage::OnEnable() {
    if (!colors.empty()) Get<Image>()->SetColor(Random::Pick(colors));
}

void RandomSpriteOnEnable::OnEnable() {
    if (!sprites.empty()) img->SetSprite(Random::Pick(sprites));
}
