/*
 * Runs an effect's particles from birth to death and turns those that live into quads. Begin
 * resets the clock; each frame Advance cuts the time into steps, and Step moves the particles,
 * removes the dead and then lets new ones be born through Spawn. Playing and paused are separate
 * flags: stopping ends births while the living carry on, and pausing halts the frames' updates
 * altogether. Positions are in world space or the object's own, settled at birth, so whoever draws
 * them must use the matching transform.
 */
#include "platform/render/particles/particle_emitter.h"

#include <algorithm>
#include <utility>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace {

/// A longer time is simulated in steps of this length, and in no more than so many.
constexpr float longestStep = 0.1f;
constexpr float mostSteps = 300;
/// In radians a second.
constexpr float flutterRate = 3;

Static<int> emittersMade;

}  // namespace

// The running count of emitters seeds the random numbers, so each emitter gets a seed of its own
// and the same order of creation gives the same seeds.
ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : settings(std::move(settings)), random_(++*emittersMade) {}

std::vector<ParticleEmitter*> ParticleEmitter::Reached(Children children) {
    std::vector<ParticleEmitter*> reached{this};
    if (children == Children::Skip) return reached;
    for (const Ref<ParticleEmitter>& emitter :
         emitterObject().GetAllInChildren<ParticleEmitter>()) {
        // The search can find this emitter too, which is in the list already; a second entry would
        // make Simulate advance it twice.
        if (emitter.Get() != this) reached.push_back(emitter.Get());
    }
    return reached;
}

void ParticleEmitter::Play(Children children) {
    for (ParticleEmitter* emitter : Reached(children)) {
        // A paused effect that was playing goes on from where it was. One paused while stopped, as
        // Simulate can leave it, begins anew.
        const bool resumes = std::exchange(emitter->paused_, false) && emitter->playing_;
        if (!resumes && (!emitter->playing_ || emitter->isSpent())) emitter->Begin();
    }
}

void ParticleEmitter::Stop(Children children) {
    for (ParticleEmitter* emitter : Reached(children)) emitter->playing_ = emitter->paused_ = false;
}

void ParticleEmitter::Pause(Children children) {
    for (ParticleEmitter* emitter : Reached(children)) emitter->paused_ = true;
}

void ParticleEmitter::Clear(Children children) {
    for (ParticleEmitter* emitter : Reached(children)) emitter->particles_.clear();
}

void ParticleEmitter::Restart(Children children) {
    // Stop must come before Play, which would leave an effect that is still playing alone and not
    // start its clock again.
    Stop(children);
    Clear(children);
    Play(children);
}

void ParticleEmitter::Simulate(float seconds, Children children) {
    for (ParticleEmitter* emitter : Reached(children)) {
        emitter->Advance(seconds);
        emitter->paused_ = true;
    }
}

void ParticleEmitter::Emit(int count) {
    // The cap keeps a huge count from looping for nothing, as Spawn refuses any particle past the
    // limit anyway.
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i) Spawn({});
}

void ParticleEmitter::Wake() {
    if (settings.playOnEnable && !playing_) Begin();
}

void ParticleEmitter::Rest() {
    // Clearing `used_` as well keeps an effect that is enabled again from counting as played out
    // before it has begun.
    playing_ = paused_ = used_ = false;
    particles_.clear();
}

// Nothing is born until the next late update, so that whoever starts an effect can still place it.
void ParticleEmitter::Begin() {
    playing_ = used_ = burstDue_ = true;
    elapsed_ = owed_ = 0;
    lastPosition_.reset();
}

void ParticleEmitter::AdvanceFrame() {
    if (paused_) return;
    Advance(settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::Advance(float seconds) {
    if (playing_ || !particles_.empty()) {
        seconds = std::max(seconds * settings.simulationSpeed, 0.f);
        // The last position is missing only until the first step after Begin, so the extra time is
        // added once. With a longest lifetime of 2, a frame of 0.016 becomes 2.016 seconds, in 21
        // steps of 0.096.
        if (settings.prewarm && settings.loop && playing_ && !lastPosition_)
            seconds += settings.lifetime.max;
        // At least one step runs even when no time passes, so a burst that is due still comes.
        // Past 30 seconds the steps grow longer instead of more numerous: 60 seconds take 300
        // steps of 0.2.
        const int steps =
            static_cast<int>(std::clamp(std::ceil(seconds / longestStep), 1.f, mostSteps));
        for (int i = 0; i < steps; ++i) Step(seconds / steps);
    }
    // This stands outside the block above so that an effect which was stopped and cleared still
    // ends. `used_` spares one that has not started yet.
    if (settings.destroyWhenDone && used_ && !playing_ && particles_.empty())
        emitterObject().Destroy();
}

void ParticleEmitter::Step(float seconds) {
    // The living move before any are born, so a new particle is first seen at its birthplace with
    // an age of 0.
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;

    const Vec2 position = emitterObject().position2D();
    // The first step after Begin counts no movement, so placing the object leaves no trail. When a
    // frame takes several steps, the first one gets the whole distance.
    const Vec2 moved = position - lastPosition_.value_or(position);
    lastPosition_ = position;
    // The burst is used up even while `emitting` is off, and does not come late when that is
    // switched on. It comes before the check for being spent, so a single effect with a duration
    // of 0 still bursts.
    if (std::exchange(burstDue_, false) && settings.emitting) Emit(settings.burst);
    if (settings.emitting && !isSpent()) {
        // The last step of a single effect counts just the time left: at 0.95 of 1 second, a step
        // of 0.1 emits for 0.05.
        const float active =
            settings.loop ? seconds : std::min(seconds, settings.duration - elapsed_);
        owed_ += settings.rate * active + settings.rateOverDistance * glm::length(moved);
        const int count = static_cast<int>(std::min<float>(owed_, settings.maxParticles));
        // Only the fraction is carried over: 1.12 owed gives one particle and leaves 0.12. Whole
        // ones beyond the limit are dropped too, so no backlog builds up.
        owed_ -= std::floor(owed_);
        // Spread along the way it came, so that a fast emitter leaves a trail and not clumps.
        for (int i = count - 1; i >= 0; --i) Spawn(moved * (static_cast<float>(i) / count));
    }

    elapsed_ += seconds;
    if (settings.loop && settings.duration > 0 && elapsed_ >= settings.duration) {
        // The remainder keeps the rhythm even. A step longer than several durations still makes
        // one burst due.
        elapsed_ = std::fmod(elapsed_, settings.duration);
        burstDue_ = true;
    }
    if (isSpent() && particles_.empty()) playing_ = false;
}

void ParticleEmitter::Move(Particle& p, float seconds) const {
    // An exponential makes the loss independent of the step length: two steps of 0.05 keep as much
    // speed as one of 0.1.
    const float kept = settings.drag > 0 ? std::exp(-settings.drag * seconds) : 1;
    p.velocity.x = (p.velocity.x + settings.gravity.x * p.scale * seconds) * kept;
    p.velocity.y = (p.velocity.y + settings.gravity.y * p.scale * seconds) * kept;
    // The sway goes into the position and not the velocity, so drag does not damp it and
    // `faceVelocity` does not turn with it.
    const float sway = settings.flutter * p.scale * std::sin(p.age * flutterRate + p.phase);
    p.position.x += (p.velocity.x + sway) * seconds;
    p.position.y += p.velocity.y * seconds;
    p.angle += p.spin * seconds;
    p.age += seconds;
}

void ParticleEmitter::Spawn(Vec2 lag) {
    using Shape = ParticleSettings::Shape;
    // A full emitter skips the birth; no older particle makes way.
    if (particleCount() >= settings.maxParticles) return;
    used_ = true;

    float direction = Draw(settings.direction);
    Vec2 place{};
    if (settings.shape == Shape::Box) {
        place = Vec2{Draw({-1, 1}), Draw({-1, 1})};
    } else if (settings.shape == Shape::Disc) {
        place = random_.InsideUnitCircle();
    } else {
        const float around = Draw({0, 360});
        place = Math::Rotated({1, 0}, around);
        direction += around;
    }

    Particle particle{
        .position = place * settings.shapeSize / 2.f,
        .velocity = Math::Rotated({Draw(settings.speed), 0}, direction),
        .scale = 1,
        .size = Draw(settings.size),
        .angle = Draw(settings.angle),
        .spin = Draw(settings.spin),
        .age = 0,
        .lifetime = Draw(settings.lifetime),
        .phase = Draw({0, 2 * Math::pi}),
        .color = settings.colors.empty() ? Color::white : random_.Pick(settings.colors)};
    // World-space particles take the object's place, turn and scale once, here. `lag` counts in
    // this case alone, since particles in the object's own space move along with it.
    if (settings.worldSpace) {
        const SceneObject& object = emitterObject();
        particle.position = Vec2(object.TransformPoint({particle.position, 0})) - lag;
        particle.velocity = object.TransformVector({particle.velocity, 0});
        particle.scale = std::abs(object.worldScale().y);
    }
    // A lifetime of 0 or less is refused, because drawing divides by it.
    if (particle.lifetime > 0) particles_.push_back(particle);
}

void ParticleEmitter::AddParticlesTo(Mesh& mesh) const {
    const Sprite& sprite = settings.sprite;
    const Rect uv = sprite.uv();
    const Vec2 proportions(1, sprite ? sprite.size().y / sprite.size().x : 1);
    // A quad one unit wide with the pivot at the origin, so that particles turn about the pivot. A
    // sprite of 2 by 1 gives a height of 0.5.
    const Rect shape = Rect::FromCorner(-sprite.pivot() * proportions, proportions);
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        Color color = settings.endColor ? Math::Lerp(p.color, *settings.endColor, life) : p.color;
        color.a *= settings.alphaOverLife.Evaluate(life);
        const float size = p.size * p.scale * settings.sizeOverLife.Evaluate(life);
        const float angle =
            glm::radians(p.angle + (settings.faceVelocity ? Math::AngleOf(p.velocity) : 0));
        // The size is folded into both factors, so each corner is scaled and turned in one go.
        const float cos = std::cos(angle) * size, sin = std::sin(angle) * size;
        const auto corner = [&](float x, float y, float u, float v) {
            return Vertex{{p.position.x + x * cos - y * sin, p.position.y + x * sin + y * cos, 0},
                          {u, v},
                          color};
        };
        mesh.AddQuad(corner(shape.min.x, shape.min.y, uv.min.x, uv.min.y),
                     corner(shape.min.x, shape.max.y, uv.min.x, uv.max.y),
                     corner(shape.max.x, shape.max.y, uv.max.x, uv.max.y),
                     corner(shape.max.x, shape.min.y, uv.max.x, uv.min.y));
    }
}

Rect ParticleEmitter::particleBounds() const {
    if (particles_.empty()) return {};
    Rect bounds{particles_[0].position, particles_[0].position};
    float size = 0, growth = 1;
    for (const Particle& particle : particles_) {
        bounds = bounds.Including(particle.position);
        size = std::max(size, particle.size * particle.scale);
    }
    // The box must hold every particle at any angle and age, so it grows by the largest size, the
    // curve's highest key and the quad's diagonal: a square of 0.5 that doubles adds about 1.41 on
    // each side.
    for (const Curve::Key& key : settings.sizeOverLife.keys()) growth = std::max(growth, key.value);
    const Vec2 proportions =
        settings.sprite ? settings.sprite.size() / settings.sprite.size().x : Vec2(1);
    return bounds.Grown(size * growth * glm::length(proportions));
}
