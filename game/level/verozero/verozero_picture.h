#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/actor_index.h"
#include "platform/core/random.h"
#include "platform/scene/behaviour.h"

struct Place;

/// The living picture of a Verozero, in the world or on a canvas: it breathes, blinks, looks about
/// and shows a mood. It has no collider and takes no touches, and stands still while disabled.
///
///     VerozeroPicture::AddToCanvas(card, "o", Place::Center({200, 200}))->SetMood(Mood::Happy);
class VerozeroPicture final : public Behaviour {
public:
    enum class Mood { Calm, Excited, Happy, Chewing, Refusing, Crying, Asleep };

    /// A Verozero by its key, "$" being the whole trio; or one creature, by its actor.
    struct Subject {
        Subject(const std::string& verozeroKey);
        Subject(const char* verozeroKey) : Subject(std::string(verozeroKey)) {}
        Subject(ActorIndex actor) : actors{actor} {}
        std::vector<ActorIndex> actors;
    };

    /// Duvu's legs are left out where they are to be drawn as lines.
    enum class Legs { Drawn, Omitted };

    /// Both make a child named "Picture", looking right, and throw ArgumentError for a subject that
    /// is no Verozero. In the world the body is 1.6 units across, round the parent's position.
    static Ref<VerozeroPicture> AddToWorld(const Ref<SceneObject>& parent, const Subject& subject,
                                           Legs legs = Legs::Drawn);
    /// The body with its ears and feet fits the place, which needs a size of its own.
    static Ref<VerozeroPicture> AddToCanvas(const Ref<SceneObject>& parent, const Subject& subject,
                                            const Place& place);

    /// A point in the picture's own world space. Without one the eyes wander.
    std::optional<Vec2> lookAt;

    Mood mood() const { return mood_; }
    void SetMood(Mood mood);
    /// Where each creature's eyes are, in world units from the picture's middle.
    std::vector<Vec2> eyePositions() const;

private:
    struct Figure {
        Ref<SceneObject> root, face, mouth, wing;
        std::vector<Ref<SceneObject>> eyes, pupils, legs;
        float nextBlink = 0;
    };

    void OnEnable() override { Pose(0); }
    void OnUpdate() override;

    void Build(const Ref<SceneObject>& parent, const Subject& subject, Legs legs);
    Figure BuildFigure(const Ref<SceneObject>& parent, ActorIndex actor, Legs legs);
    Ref<SceneObject> AddJoint(const Ref<SceneObject>& parent, std::string name, Vec2 position);
    Ref<SceneObject> AddPart(const Ref<SceneObject>& parent, std::string_view sprite,
                             Vec2 position);
    void Pose(float deltaTime);
    void PoseBody(const Figure& figure, float time) const;
    void PoseFace(Figure& figure) const;
    Vec2 WantedGaze();

    /// Local units to one world unit of the drawings.
    float unit_ = 1;
    bool onCanvas_ = false;
    int partCount_ = 0;
    std::vector<Figure> figures_;
    Mood mood_ = Mood::Calm;
    mutable RandomGenerator random_ = Random::Fresh();
    float time_ = 0;
    float moodTime_ = 0;
    Vec2 gaze_{};
    Vec2 idleGaze_{};
    float nextGlance_ = 0;
};
