#include "services/views/view_animator.h"

#include "platform/scene/template.h"
#include "platform/tween/animator.h"

namespace orvo::ViewSystem {
namespace {

constexpr const char* parameter = "visible";
constexpr float popSeconds = 0.25f;

}  // namespace

void ViewAnimator::Initialize(bool visible) {
    animator->SetBool(parameter, visible);
}

Routine ViewAnimator::SetVisibleAnimation(bool visible) {
    animator->SetBool(parameter, visible);
    co_await EndOfFrame();
    co_await Seconds(animator->stateLength());
}

Ref<ViewAnimator> AddPopAnimator(const Ref<SceneObject>& viewObject,
                                 const Ref<SceneObject>& panel) {
    Ref<ViewAnimator> handler;
    Assemble([&] {
        panel->SetLocalScale(Vec3(0));
        const auto animator = viewObject->Add<Animator>();
        animator->AddState("Hidden", [panel](TweenSequence clip) {
            clip.Append(Tween::Scale(panel, Vec3(0), popSeconds).SetEase(Ease::InQuad));
        });
        animator->AddState("Shown", [panel](TweenSequence clip) {
            clip.Append(Tween::Scale(panel, Vec3(1), popSeconds).SetEase(Ease::OutBack));
        });
        animator->AddTransition({.to = "Shown", .when = parameter});
        animator->AddTransition({.to = "Hidden", .unless = parameter});

        handler = viewObject->Add<ViewAnimator>();
        handler->animator = animator;
    });
    return handler;
}

}  // namespace orvo::ViewSystem
