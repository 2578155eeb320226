/*
 * Remembers a pause or play asked for before the tween exists, and applies it once OnCreate makes
 * the tween.
 */
#include "platform/tween/tween_animation.h"

void TweenAnimation::Play() {
    paused_ = false;
    tween_.Play();
}

void TweenAnimation::Pause() {
    paused_ = true;
    tween_.Pause();
}

void TweenAnimation::Restart() {
    paused_ = false;
    tween_.Restart();
}

void TweenAnimation::OnCreate() {
    tween_ = make_(sceneObject()).SetTarget(this).SetReusable();
    if (paused_) tween_.Pause();
}
