/*
 * Builds the logo from four letter images and a star, and keeps them moving with one endless
 * routine of timed tweens. Stop only clears a flag that the routine reads between rounds, so a
 * round is always played to its end unless the routine itself is ended.
 */
#include "game/flow/boot/animated_logo.h"

#include "platform/tween/tween.h"

namespace {
/// The star jumps when this letter bounces.
constexpr int letterUnderStar = 2;
constexpr float jumpHeight = 75;
}  // namespace

void AnimatedLogo::Play() {
    loops_ = true;
    // Play after Stop, within the same round, finds the routine still running and just lets it go
    // on; a second one would bounce the letters twice.
    if (!dancing_.isRunning()) dancing_ = StartRoutine(Dance());
}

Routine AnimatedLogo::Dance() {
    while (loops_) {
        for (int i = 0; i < std::ssize(letters); i++) {
            co_await Seconds(delay / timeScale);
            // Ends a bounce that is still going, so that the new one starts from the letter's
            // resting scale.
            Tween::CompleteAll(letters[i]);
            Tween::PunchScale(letters[i], {-0.2f, 0.4f, 0}, 0.3f / timeScale)
                .SetEase(Ease::OutBack);
            if (i != letterUnderStar) continue;
            // The anchor jumps and lands where it began while the star on it turns once, so the
            // two movements act on different objects.
            Tween::AnchoredJump(anchor, anchor->anchoredPosition(), jumpHeight, 1,
                                0.4f / timeScale);
            Tween::LocalRotate(star, 360, 0.4f / timeScale).SetRelative();
        }
        // With the values set below, a round takes 4 × 0.3 + 2 + 0.3 = 3.5 seconds at a time scale
        // of 1.
        co_await Seconds((restartDelay + delay) / timeScale);
    }
}

Ref<AnimatedLogo> AddAnimatedLogo(const UiParent& parent, const Place& place) {
    const auto root = AddRect(parent, "Logo", place);
    const auto logo = root->sceneObject()->Add<AnimatedLogo>();
    logo->restartDelay = 2;
    for (const auto& [letter, x] : {std::pair{"t", -225}, {"u", -105}, {"m", 62}, {"o", 232}}) {
        const Place spot = Place::Center({220, 230}, {x, 0}).Pivoted({0.5f, 0.1f});
        logo->letters.push_back(
            AddImage(root, letter, spot, {.sprite = fmt::format("logo/letters/{}", letter)})
                ->sceneObject());
    }
    logo->anchor = AddRect(root, "Anchor", Place::Center({}, {62, 80}));
    logo->star =
        AddImage(logo->anchor, "Star", Place::Center({70, 70}), {.sprite = "logo/letters/star"})
            ->sceneObject();
    return logo;
}

void PulsateImageAlpha::OnCreate() {
    // Here speed is a duration: at 0.5 the image brightens for half a second and dims for another,
    // one second in all.
    Tween::Fade(Get<Image>(), max, speed)
        .From(min)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}
