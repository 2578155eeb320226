/*
 * Makes a plant's looks follow its stomach and its stem. The head's size is tweened whenever the
 * stomach changes, and each tween update passes the scale on to the additional parts, while the
 * stem's line picks it up every physics step. The leaves leave the head once the plant is shown,
 * then ride on the stem's line and sway.
 */
#include "game/obstacles/plant/plant_body.h"

#include <cmath>
#include <utility>

#include "game/obstacles/plant/plant.h"
#include "game/obstacles/props/stretchy_line.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/tween/tween.h"

namespace Tamrion::Plant {

namespace {

constexpr float punch = 0.25f;
constexpr float deepestBreath = 1.1f;
constexpr float leafTurningSpeed = 8;

}  // namespace

void PlantSize::OnStart() {
    plant_ = sceneObject()->GetInParents<Plant>();
    plant_->stomach.onChanged.Subscribe(this, &PlantSize::OnStomachChanged);
    // The radius has to be read before the first OnStomachChanged, which sets the collider's
    // radius as a multiple of it.
    startRadius_ = plant_->mainCollider()->radius();
    OnStomachChanged();
}

float PlantSize::targetScale() const {
    // One Verozero is enough for full size. Otherwise words fill it out step by step, so that half
    // of maxSizeCount gives a size midway between shrunken and normal.
    if (!plant_->stomach.verozeros.empty()) return normalScale;
    return Math::Lerp(shrunkenScale, normalScale,
                      static_cast<float>(plant_->stomach.words.count()) / maxSizeCount);
}

float PlantSize::currentScalePercentage() const {
    return Math::InverseLerp(0, normalScale, sceneObject()->localScale().x);
}

void PlantSize::OnStomachChanged() {
    const auto head = sceneObject();
    // Running tweens are finished first, so the new one starts from a settled scale and not from
    // the middle of a change.
    Tween::CompleteAll(head);
    // While a Verozero is inside, the collider keeps the radius it had.
    if (plant_->stomach.verozeros.empty())
        plant_->mainCollider()->SetRadius(targetScale() * startRadius_);

    const bool isFed = plant_->stomach.count() > 0;
    // The exchange stores the new state and returns the old one. The first word into an empty
    // stomach changes it and scales the head, while a second one leaves it fed and only punches.
    const Tween change =
        std::exchange(isExpanded_, isFed) == isFed
            ? Tween::PunchScale(head, Vec3(punch), tweenDuration, {.vibrato = isFed ? 1 : 10})
            : Tween::Scale(head, targetScale(), tweenDuration)
                  .SetEase(isFed ? Ease::OutBack : Ease::InBack);
    change.OnUpdate([this] { UpdateScale(); }).OnComplete([this] {
        // A punch ends at the scale where it began, though another word may have raised the
        // target, so the scale is set outright at the end.
        sceneObject()->SetLocalScale(targetScale());
        UpdateScale();
    });
}

void PlantSize::UpdateScale() {
    for (const auto& part : additionalToScale) {
        if (part) part->SetLocalScale(currentScalePercentage());
    }
}

void PlantSize::Breath(float duration) {
    const auto head = sceneObject();
    Tween::CompleteAll(head);
    // A third of the time goes into swelling to 1.1 times the target and the rest into sinking
    // back: 1 and 2 seconds of a breath of 3.
    Tween::Sequence(head)
        .Append(
            Tween::Scale(head, deepestBreath * targetScale(), duration / 3).SetEase(Ease::OutBack))
        .Append(Tween::Scale(head, targetScale(), duration * 2 / 3).SetEase(Ease::OutBack))
        .OnUpdate([this] { UpdateScale(); });
}

void PlantStemScaler::OnPhysicsStep() {
    Get<StretchyLine>()->scale = size->currentScalePercentage();
}

void PlantLeaf::OnStart() {
    plant_ = sceneObject()->GetInParents<Plant>();
    plant_->onInit.Subscribe(this, &PlantLeaf::SetUp);
}

void PlantLeaf::SetUp() {
    for (const auto& leaf : sceneObject()->children())
        leaves_.push_back({leaf, leaf->localAngle()});
    // The line belongs to the current parent, so it must be fetched before the leaves move
    // elsewhere. Until then line_ is empty, and OnLateUpdate does nothing.
    line_ = sceneObject()->parent()->Get<LineRenderer>();
    // From now on it follows the stem, and not the head.
    sceneObject()->SetParent(plant_->sceneObject()->parent());
}

void PlantLeaf::OnLateUpdate() {
    if (!line_ || plant_->isSuspended()) return;
    const auto& points = line_->points;
    // A stem that points straight up has an angle of 90, which has to leave the leaves at 0.
    const float along = Math::AngleOf(points.back() - points.front()) - 90;
    sceneObject()->SetAngle(
        Math::LerpAngle(sceneObject()->angle(), along, leafTurningSpeed * Time::deltaTime()));
    // With 10 points an interpolant of 0.5 picks index 5. It has to stay below 1, since 1 gives
    // index 10 and at() throws.
    sceneObject()->SetPosition(points.at(static_cast<std::size_t>(interpolant * points.size())));

    // The sway is added to the stored start angle and not to the current one, so it cannot build
    // up. At a swaySpeed of 1 a full swing takes 2 seconds.
    const auto sway = static_cast<float>(std::sin(Time::time() * swaySpeed * Math::pi));
    for (const Leaf& leaf : leaves_)
        leaf.object->SetLocalAngle(leaf.startAngle + sway * swayAmount);
}

}  // namespace Tamrion::Plant
