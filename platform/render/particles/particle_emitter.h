#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/render/particles/particle_settings.h"

class SceneObject;

/// The life of an effect's particles, apart from how they are shown: the part that ParticleSystem
/// and UiParticles share. It draws its own random numbers, so effects never change the game.
class ParticleEmitter {
public:
    /// Whether a call also reaches the emitters on the object's active descendants.
    enum class Children { Include, Skip };

    /// Change them whenever you like.
    ParticleSettings settings;

    /// Starts it, or carries on after a pause. One that is emitting already is left alone.
    void Play(Children children = Children::Include);
    /// No more are born; those that live carry on.
    void Stop(Children children = Children::Include);
    /// Freezes them until Play.
    void Pause(Children children = Children::Include);
    /// Ends every live particle at once.
    void Clear(Children children = Children::Include);
    void Restart(Children children = Children::Include);
    /// Moves it on by hand, and leaves it paused so that the frames do not move it as well.
    void Simulate(float seconds, Children children = Children::Include);
    /// Adds particles now, playing or not.
    void Emit(int count);

    /// From Play until Stop or Pause, or until an effect that does not loop has died away.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    explicit ParticleEmitter(ParticleSettings settings);
    /// A copy has the settings alone.
    ParticleEmitter(const ParticleEmitter& other) : ParticleEmitter(other.settings) {}
    virtual ~ParticleEmitter() = default;

    // For the component's enabling, disabling and late update.
    void Wake();
    void Rest();
    void AdvanceFrame();

    /// These two are in world space or the object's own, as `settings.worldSpace` says.
    void AddParticlesTo(Mesh& mesh) const;
    Rect particleBounds() const;

private:
    struct Particle {
        Vec2 position, velocity;
        /// The space's units for one of the settings', at its birth.
        float scale;
        float size, angle, spin, age, lifetime, phase;
        Color color;
    };

    virtual SceneObject& emitterObject() const = 0;

    std::vector<ParticleEmitter*> Reached(Children children);
    bool isSpent() const { return !settings.loop && elapsed_ >= settings.duration; }
    void Begin();
    void Advance(float seconds);
    void Step(float seconds);
    void Move(Particle& particle, float seconds) const;
    /// `lag` is how far back along its way the object was at the birth.
    void Spawn(Vec2 lag);
    float Draw(Between range) { return random_.Range(range.min, range.max); }

    RandomGenerator random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool used_ = false;
    bool burstDue_ = false;
    float elapsed_ = 0;
    float owed_ = 0;  // The fraction of a particle that is yet to be born.
    std::optional<Vec2> lastPosition_;
};
