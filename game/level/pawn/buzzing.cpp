/*
 * Sets volume and pitch from the pawn's speed while it is dragged, and lets both sink slowly once
 * it is let go.
 */
#include "game/level/pawn/buzzing.h"

#include "game/level/pawn/dragable_pawn.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"

namespace {
constexpr float loudest = 0.3f;
constexpr float highest = 3;
constexpr float stepOfHighest = 10;
constexpr float inaudible = 0.002f;
}  // namespace

void Buzzing::OnCreate() {
    Get<AudioSource>()->SetVolume(0);
}

void Buzzing::OnUpdate() {
    const auto source = Get<AudioSource>();
    const auto pawn = Get<DragablePawn>();
    if (pawn->IsBeingDragged()) {
        const float step = pawn->GetDeltaMovement().deltaSpeed();
        // A speed of 0.5 gives volume 0.15 and pitch 1.1, since pitch climbs ten times more
        // slowly.
        source->SetVolume(Math::Lerp(0.f, loudest, step));
        source->SetPitch(Math::Lerp(1.f, highest, step / stepOfHighest));
        if (!source->isPlaying()) source->Play();
    } else if (source->isPlaying()) {
        source->SetVolume(Math::Lerp(source->volume(), 0.f, Time::deltaTime() * 0.65f));
        source->SetPitch(Math::Lerp(source->pitch(), 1.f, Time::deltaTime() * 0.5f));
        // The fade takes a share of what is left and never reaches zero, so it is cut off here,
        // some eight seconds after full volume.
        if (source->volume() < inaudible) source->Stop();
    }
}
