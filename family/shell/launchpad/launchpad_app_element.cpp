/*
 * Builds a card of the reel and shows or hides its logo by how near the card is to the middle.
 * Each update measures that nearness, decides whether the logo should show, and moves a single
 * share from 0 to 1 towards that goal. The share sets the logo's opacity, height and size and the
 * button's opacity. The logo's own opacity is the only record of how far the animation has come,
 * so it must be changed through ShowLogo.
 */
#include "family/shell/launchpad/launchpad_app_element.h"

#include <array>
#include <cmath>

#include "family/shell/localization/localize_text.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/template.h"

namespace {

constexpr Vec2 pictureSize{720, 1080};
constexpr Vec2 logoSize{560, 212};
constexpr Vec2 islandSize{600, 600};
constexpr Vec2 islandOffset{0, -10};
constexpr Vec2 learnMoreSize{320, 84};
constexpr Vec2 learnMoreOffset{0, -320};

constexpr float hiddenLogoY = -220, shownLogoY = -85;
constexpr float hiddenLogoScale = 0.25f;
/// How near the middle the card must be, from 0 to 1, for its logo to come and to stay.
constexpr float revealAbove = 0.99f, hideBelow = 0.94f;

constexpr int confettiCount = 26;
constexpr Vec2 confettiRing{330, 330};

}  // namespace

Ref<LaunchpadAppElement> LaunchpadAppElement::Spawn(const Ref<UiRect>& strip,
                                                    const LaunchpadAppItem& item) {
    Ref<LaunchpadAppElement> card;
    Assemble([&] {
        const auto root = AddRect(strip, "Card");
        card = root->sceneObject()->Add<LaunchpadAppElement>();
        const auto picture = AddRect(root, "Picture", Place::Center(pictureSize));
        LaunchpadConfetti::AddTo(picture);
        // Added before the island, which therefore covers it while it is low.
        card->logo_ = AddImage(picture, "Logo", Place::Top(logoSize),
                               {.sprite = item.logo, .preservesAspect = true, .pickable = false});
        item.island.Instantiate(
            AddRect(picture, "IslandContainer", Place::Center(islandSize, islandOffset))
                ->sceneObject());

        const auto group = card->learnMoreButtonCanvasGroup_ =
            AddGroup(picture, "LearnMoreGroup", Place::Center(learnMoreSize, learnMoreOffset));
        // Matches the hidden logo a card starts with. OnUpdate opens the button to taps later.
        group->interactable = false;
        Localized(AddTextButton(group, "LearnMore", Place::Fill(),
                                {.color = item.learnMoreButtonColor, .textSize = 36}),
                  "launchpad_menu_learn_more")
            ->onClick.Subscribe(card, [card] { card->onLearnMore.Raise(); });
        // Makes the opacity agree with logoShowing_, which starts false. Otherwise a new card
        // would begin by fading out.
        card->ShowLogo(0);
    });
    return card;
}

void LaunchpadAppElement::OnUpdate() {
    const Ref<UiRect> self = Get<UiRect>(), strip = self->parent();
    // The reel shifts the strip by minus its position and sets each card at its index, so the sum
    // is the card's distance from the middle.
    const float away = std::abs(strip->anchoredPosition().x + self->anchoredPosition().x);
    const float nearness = 1 - Math::Clamp01(away / strip->width());
    // Two limits keep the logo from flickering at the edge. On a strip 1000 wide it comes within
    // 10 units of the middle and goes beyond 60.
    logoShowing_ = logoShowing_ ? nearness >= hideBelow : nearness > revealAbove;
    // Follows the decision and not the fade: the button answers as soon as the logo sets out, and
    // stops as soon as it turns back.
    learnMoreButtonCanvasGroup_->interactable = logoShowing_;

    const float goal = logoShowing_ ? 1 : 0;
    // MoveTowards lands exactly on the goal, so this equality is reached and a resting card raises
    // no more events.
    if (alpha() == goal) return;
    ShowLogo(Math::MoveTowards(alpha(), goal, Time::deltaTime() / animDuration));
    onAnimate.Raise(alpha());
}

// At a share of 0.5 the logo is at -152.5 with a scale of 0.625.
void LaunchpadAppElement::ShowLogo(float share) {
    logo_->SetAlpha(share);
    logo_->uiRect()->SetAnchoredPosition({0, Math::Lerp(hiddenLogoY, shownLogoY, share)});
    logo_->sceneObject()->SetLocalScale(Math::Lerp(hiddenLogoScale, 1.f, share));
    SetAlpha(share);
}

void LaunchpadConfetti::AddTo(const UiParent& parent) {
    constexpr std::array colors{Theme::coral, Theme::sunny, Theme::leaf, Theme::teal, Theme::paper};
    const auto confetti = AddRect(parent, "Confetti");
    confetti->sceneObject()->Add<LaunchpadConfetti>();
    // The same on every card, and at every visit.
    RandomGenerator random(confettiCount);
    for (int i = 0; i < confettiCount; ++i) {
        // Spreads the pieces from -30 to 210 degrees in steps of 240 / 25 = 9.6, which leaves the
        // bottom free, where the learn-more button is.
        const Vec2 direction = Math::Rotated({1, 0}, -30 + 240.f * i / (confettiCount - 1));
        const Vec2 position = direction * confettiRing * random.Range(0.72f, 1.f);
        // Every third piece, counting from the first, is a star.
        AddImage(confetti, "Piece", Place::Center(Vec2(random.Range(18.f, 30.f)), position),
                 {.sprite = i % 3 ? "family/apps/confetti" : "family/apps/star",
                  .color = colors[i % colors.size()],
                  .pickable = false})
            ->sceneObject()
            ->SetLocalAngle(random.Range(0.f, 360.f));
    }
}

// The extra turn is drawn for each piece anew, so the pieces do not spin in step.
void LaunchpadConfetti::OnUpdate() {
    for (const Ref<SceneObject>& piece : sceneObject()->children())
        piece->SetLocalAngle(piece->localAngle() + 1 + Random::Value());
}
