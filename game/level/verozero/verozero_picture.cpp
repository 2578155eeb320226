/*
 * Puts creatures together from separate sprites and poses them anew at every update. Both
 * factories end in Build, which makes a figure of joints and parts for each actor; from then on
 * Pose moves the clocks and the gaze forward and hands each figure to PoseBody and PoseFace.
 * Lengths are written in world units and multiplied by unit_, so one set of numbers serves world
 * and canvas alike. That is why onCanvas_ and unit_ have to be set before Build.
 */
#include "game/level/verozero/verozero_picture.h"

#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "game/foundation/verozero_data.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/time.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/elements.h"

namespace {

using Mood = VerozeroPicture::Mood;

constexpr float blinkSeconds = 0.12f;
// The gaze is a vector of length 1 at most, so a pupil stays within an ellipse of this size round
// the middle of its eye.
constexpr Vec2 pupilReach{0.08f, 0.1f};
constexpr float gazeQuickness = 14;
constexpr float chewsPerSecond = 6;
constexpr Vec2 eyeOffset{0.24f, 0.14f};

/// How one creature is put together, in world units.
struct Anatomy {
    const char* body;
    Vec2 face{0.06f, 0};
    float faceScale = 1;
    /// Where it sits when the trio is together.
    Vec2 seat{};
};

// The sprite's name can differ from the actor's, as for zade and vuro. A seat other than zero also
// marks a creature as one of the trio, which AddToCanvas relies on.
Anatomy AnatomyOf(ActorIndex actor) {
    using enum ActorIndex;
    switch (actor) {
        case dora: return {"dora"};
        case zade: return {"dovo", {0.05f, 0.04f}, 0.88f};
        case vuro: return {"duvu", {0.05f, 0.02f}, 0.95f};
        case zivu: return {"zivu", {0.08f, 0.02f}};
        case zedor: return {"zedor", {0.05f, 0.02f}};
        case zevo: return {"zevo", {0.04f, 0.04f}};
        case zuru: return {"zuru", {0.03f, 0.01f}, 0.66f, {0, 0.36f}};
        case dizo: return {"dizo", {0.03f, 0.01f}, 0.66f, {-0.46f, -0.38f}};
        case zavo: return {"zavo", {0.03f, 0.01f}, 0.66f, {0.46f, -0.38f}};
        default: throw ArgumentError(EnumName(actor) + " is no Verozero");
    }
}

// Swings between -1 and 1, with perSecond full swings in a second, and is 0 at time 0.
float Wave(float time, float perSecond) {
    return std::sin(time * perSecond * 2 * Math::pi);
}

// Null stands for an open eye, which has a pupil and may blink.
const char* EyeOf(Mood mood) {
    switch (mood) {
        case Mood::Happy:
        case Mood::Chewing: return "verozeros/face/eye-happy";
        case Mood::Refusing:
        case Mood::Asleep: return "verozeros/face/eye-closed";
        default: return nullptr;
    }
}

const char* MouthOf(Mood mood, float moodTime) {
    switch (mood) {
        case Mood::Excited:
        case Mood::Happy: return "verozeros/face/open";
        case Mood::Chewing:
            // Above 0.3 for about two fifths of a swing, so the mouth is shut a little longer than
            // it is open, and a chew begins shut.
            return Wave(moodTime, chewsPerSecond) > 0.3f ? "verozeros/face/open"
                                                         : "verozeros/face/chew";
        case Mood::Refusing: return "verozeros/face/yuck";
        case Mood::Crying: return "verozeros/face/sad";
        default: return "verozeros/face/smile";
    }
}

/// All of a face's sprites have one size and pivot, so an image's rectangle can stay.
void Show(const Ref<SceneObject>& part, const Sprite& sprite) {
    if (const auto image = part->Get<Image>()) {
        // Every pose comes through here, mostly with the sprite that is already shown, so an
        // unchanged one is left alone.
        if (image->sprite() != sprite) image->SetSprite(sprite);
    } else if (const auto renderer = part->Get<SpriteRenderer>(); renderer->sprite() != sprite) {
        renderer->SetSprite(sprite);
    }
}

}  // namespace

// The key must match exactly, upper and lower case included. The actors keep the order of the
// library, and Build and AddToCanvas both give the first one a special part.
VerozeroPicture::Subject::Subject(const std::string& verozeroKey) {
    for (const VerozeroData& data : VerozeroDataLibrary::data()) {
        if (data.verozeroKey == verozeroKey) actors.push_back(data.actorIndex);
    }
    if (actors.empty()) throw ArgumentError("No Verozero has the key " + verozeroKey);
}

Ref<VerozeroPicture> VerozeroPicture::AddToWorld(const Ref<SceneObject>& parent,
                                                 const Subject& subject, Legs legs) {
    const auto object = parent->AddChild("Picture");
    // Sprite orders count from 0 in every picture; the group sorts a picture as a whole, so that
    // two that overlap do not mix their parts.
    object->Add<SortingGroup>();
    const auto picture = object->Add<VerozeroPicture>();
    picture->Build(object, subject, legs);
    return picture;
}

Ref<VerozeroPicture> VerozeroPicture::AddToCanvas(const Ref<SceneObject>& parent,
                                                  const Subject& subject, const Place& place) {
    const auto rect = AddRect(parent, "Picture", place);
    const auto picture = rect->sceneObject()->Add<VerozeroPicture>();
    picture->onCanvas_ = true;
    picture->unit_ = Sprite::unitsPerWorldUnit;

    // From the soles to the tips of the ears, in world units round the body's middle.
    const ActorIndex actor = subject.actors.front();
    const bool small = subject.actors.size() == 1 && AnatomyOf(actor).seat != Vec2{};
    const float top = small ? 0.9f : 1.4f;
    const float bottom = small                       ? -0.5f
                         : actor == ActorIndex::zevo ? -1.8f
                         : actor == ActorIndex::vuro ? -1.25f
                                                     : -0.9f;
    // For Dora in a place of 200 by 200 the height is 1.4 + 0.9 = 2.3, so a world unit becomes
    // about 87 canvas units. Her middle then goes down by 0.25 * 87, about 22, which centres ears
    // and soles together rather than the body.
    const float scale = glm::min(place.sizeDelta.x, place.sizeDelta.y) / (top - bottom);
    const auto fitted =
        AddRect(rect, "Fitted", Place::Center({1, 1}, {0, -(top + bottom) / 2 * scale}));
    fitted->sceneObject()->SetLocalScale(scale / picture->unit_);
    picture->Build(fitted->sceneObject(), subject, Legs::Drawn);
    return picture;
}

void VerozeroPicture::Build(const Ref<SceneObject>& parent, const Subject& subject, Legs legs) {
    // A random start keeps pictures made at the same moment from breathing alike. It comes before
    // the figures, whose first blink is reckoned from it.
    time_ = random_.Range(0.f, 10.f);
    // Parts made later lie in front, so going backwards puts the subject's first creature over the
    // others.
    for (const ActorIndex actor : std::views::reverse(subject.actors)) {
        const Vec2 seat = subject.actors.size() > 1 ? AnatomyOf(actor).seat : Vec2{};
        figures_.push_back(BuildFigure(AddJoint(parent, EnumName(actor), seat), actor, legs));
    }
    Pose(0);
}

VerozeroPicture::Figure VerozeroPicture::BuildFigure(const Ref<SceneObject>& parent,
                                                     ActorIndex actor, Legs legs) {
    const Anatomy anatomy = AnatomyOf(actor);
    Figure figure{.nextBlink = time_ + random_.Range(1.f, 4.f)};
    if (actor == ActorIndex::zevo) {
        // The legs hang from the parent and not from the trunk, so they do not stretch or tilt
        // with the breathing. Being made first, they lie behind the body.
        for (const float x : {-0.2f, 0.2f})
            figure.legs.push_back(AddPart(parent, "bodies/zevo-leg", {x, -0.5f}));
    }
    // Not kept in the figure's legs, so PoseBody does not swing them.
    if (actor == ActorIndex::vuro && legs == Legs::Drawn) AddPart(parent, "bodies/duvu-legs", {});

    figure.root = AddJoint(parent, "Trunk", {});
    if (actor == ActorIndex::zade)
        figure.wing = AddPart(figure.root, "bodies/dovo-wing", {-0.42f, 0.05f});
    AddPart(figure.root, fmt::format("bodies/{}", anatomy.body), {});

    figure.face = AddJoint(figure.root, "Face", anatomy.face);
    figure.face->SetLocalScale(anatomy.faceScale);
    for (const float side : {-1.f, 1.f}) {
        figure.eyes.push_back(AddPart(figure.face, "face/eye", eyeOffset * Vec2(side, 1)));
        // A child of its eye, so its position is simply the gaze, measured from the eye's middle.
        figure.pupils.push_back(AddPart(figure.eyes.back(), "face/pupil", {}));
    }
    figure.mouth = AddPart(figure.face, "face/smile", {0, -0.3f});
    return figure;
}

Ref<SceneObject> VerozeroPicture::AddJoint(const Ref<SceneObject>& parent, std::string name,
                                           Vec2 position) {
    if (!onCanvas_) return parent->AddChild(std::move(name), position);
    return AddRect(parent, std::move(name), Place::Center({1, 1}, position * unit_))->sceneObject();
}

Ref<SceneObject> VerozeroPicture::AddPart(const Ref<SceneObject>& parent, std::string_view name,
                                          Vec2 position) {
    const Sprite sprite(fmt::format("verozeros/{}", name));
    if (onCanvas_) {
        // With the sprite's own pivot an image sits and turns about the same point as its
        // counterpart in the world.
        const Place place{.pivot = sprite.pivot(),
                          .anchoredPosition = position * unit_,
                          .sizeDelta = sprite.size()};
        return AddImage(parent, sprite.name(), place, {.sprite = sprite, .pickable = false})
            ->sceneObject();
    }
    const auto part = parent->AddChild(sprite.name(), position);
    part->Add<SpriteRenderer>(sprite, partCount_++);
    return part;
}

void VerozeroPicture::SetMood(Mood mood) {
    mood_ = mood;
    // Starts chewing and head shaking from rest, even if the mood is the same as before. The pose
    // that follows shows the mood at once, but with no time passed the gaze stays where it was.
    moodTime_ = 0;
    Pose(0);
}

// Follows figures_, so the subject's last creature comes first, and its left eye before its right.
// The positions include the stretch and tilt of the moment.
std::vector<Vec2> VerozeroPicture::eyePositions() const {
    std::vector<Vec2> positions;
    for (const Figure& figure : figures_) {
        for (const auto& eye : figure.eyes)
            positions.push_back(Vec2(sceneObject()->InverseTransformPoint(eye->position())) /
                                unit_);
    }
    return positions;
}

void VerozeroPicture::OnUpdate() {
    // Screens go on while the game's time stands still.
    Pose(onCanvas_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void VerozeroPicture::Pose(float deltaTime) {
    time_ += deltaTime;
    moodTime_ += deltaTime;
    gaze_ = Math::Lerp(gaze_, WantedGaze(), deltaTime * gazeQuickness);

    // Chewing and refusing go by moodTime_, which has no lag, so those the trio do together.
    float lag = 0;  // The trio do not breathe in step.
    for (Figure& figure : figures_) {
        PoseBody(figure, time_ + lag);
        PoseFace(figure);
        lag += 0.7f;
    }
}

Vec2 VerozeroPicture::WantedGaze() {
    if (mood_ == Mood::Crying) return {0, 0.7f};
    // Just the direction counts: a near point turns the eyes as far as a distant one. Crying goes
    // before it.
    if (lookAt) return Math::Normalized(Vec2(sceneObject()->InverseTransformPoint({*lookAt, 0})));
    if (time_ >= nextGlance_) {
        // Shifted to the right, the way the body faces: x runs from -0.45 to 0.95.
        idleGaze_ = random_.InsideUnitCircle() * 0.7f + Vec2(0.25f, 0);
        nextGlance_ = time_ + random_.Range(1.f, 3.f);
    }
    return idleGaze_;
}

void VerozeroPicture::PoseBody(const Figure& figure, float time) const {
    float stretch = 0.022f * Wave(time, 0.45f);
    float tilt = 0;
    switch (mood_) {
        case Mood::Calm: break;
        case Mood::Excited: tilt = 4 * Wave(time, 1.8f); break;
        case Mood::Happy: stretch = 0.06f * Wave(time, 2.5f); break;
        case Mood::Chewing: stretch = 0.07f * Wave(moodTime_, chewsPerSecond); break;
        case Mood::Refusing: tilt = 13 * Wave(moodTime_, 6); break;
        case Mood::Crying:
            // The slow wave lets the quick one through during its upper half: a second of sobbing,
            // then a second of stillness.
            stretch = 0.035f * Wave(time, 4) * glm::max(Wave(time, 0.5f), 0.f);
            break;
        case Mood::Asleep: stretch = 0.04f * Wave(time, 0.25f); break;
    }
    // Grows narrower as it grows taller. A stretch of 0.06 gives 0.94 by 1.06, and the trunk then
    // rises by 0.048, as the soles are 0.8 below its middle.
    figure.root->SetLocalScale(1 - stretch, 1 + stretch);
    figure.root->SetLocalAngle(tilt);
    // The soles stay on the ground.
    figure.root->SetLocalPosition(0, stretch * 0.8f * unit_);

    const bool lively = mood_ == Mood::Excited || mood_ == Mood::Happy;
    const bool limp = mood_ == Mood::Crying || mood_ == Mood::Asleep;
    if (figure.wing) figure.wing->SetLocalAngle(limp ? 40 : 22 * Wave(time, lively ? 9 : 4));
    float side = 1;
    for (const auto& leg : figure.legs) {
        // Neighbouring legs swing opposite ways; in other moods the 0 brings them back upright.
        leg->SetLocalAngle(lively ? side * 24 * Wave(time, 2.5f) : 0);
        side = -side;
    }
}

void VerozeroPicture::PoseFace(Figure& figure) const {
    // nextBlink is when the eye shuts. With 5 it is shut from 5 to 5.12, and the first pose after
    // that picks a time 1.5 to 5 seconds ahead.
    if (time_ > figure.nextBlink + blinkSeconds)
        figure.nextBlink = time_ + random_.Range(1.5f, 5.f);
    const char* shut = EyeOf(mood_);
    if (!shut && time_ > figure.nextBlink) shut = "verozeros/face/eye-closed";

    for (const auto& eye : figure.eyes) Show(eye, shut ? shut : "verozeros/face/eye");
    for (const auto& pupil : figure.pupils) {
        // A shut eye has no pupil, whether from a blink or from the mood.
        pupil->SetActive(!shut);
        pupil->SetLocalPosition(gaze_ * pupilReach * unit_);
    }
    Show(figure.mouth, MouthOf(mood_, moodTime_));
}
