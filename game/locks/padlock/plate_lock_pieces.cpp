/*
 * Moves the small parts around the padlock: the snapped key, the pupils and the coins. The broken
 * key also ends a wrong try, since the real key stays hidden until this piece calls Respawn.
 */
#include "game/locks/padlock/plate_lock_pieces.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/locks/padlock/plate_lock_key.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/parts/broken_key.h"
#include "platform/core/random.h"

namespace {

constexpr float timeToBreakKey = 0.4f;
constexpr float timeToFall = 1.15f;
/// The share of its way that a pupil covers in a frame.
constexpr float glanceShare = 0.2f;
constexpr float coinLifetime = 5;

}  // namespace

void PlateLockBrokenKey::OnStart() {
    rightPart->startDelay = timeToBreakKey;
    rightPart->jumpForce.x = Random::Range(200.f, 600.f);
    rightPart->angularVelocity = -Random::Range(250.f, 500.f);
    // Runs after 0.4 + 1.15 = 1.55 seconds, when the bow has had its time to fall. The piece
    // destroys itself last, as the calls before use its fields.
    CallAfter(this, timeToBreakKey + timeToFall, [this] {
        key->Respawn();
        padlockKeyhole->DisableChoice();
        sceneObject()->Destroy();
    });
}

void PlateLockLookat::OnUpdate() {
    Vec2 target{};
    if (key->isDragging()) {
        const Vec3 toKey = key->sceneObject()->position() - sceneObject()->parent()->position();
        // Normalizing keeps the pupil at the full radius however far off the key is. Without a
        // drag the target stays zero, the middle of the eye.
        target = Math::Normalized(Vec2(toKey)) * radius;
    }
    sceneObject()->SetLocalPosition(
        Math::Lerp(Vec2(sceneObject()->localPosition()), target, glanceShare));
}

void PlateLockCoin::RemoveFromStack() {
    Assemble([this] {
        const auto fall = sceneObject()->Add<BrokenKey>();
        fall->jumpForce = {Random::Value() > 0.5f ? -100 : 25, 450};
        fall->angularVelocity = Random::Value() > 0.5f ? -70 : 70;
    });
    AudioClipManager::Play(Sounds::UI_HUD_Coins);
    sceneObject()->DestroyAfter(coinLifetime);
}
