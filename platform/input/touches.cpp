/*
 * Once a frame Dispatch hands each finger to its gesture, which is kept under the finger's index
 * from touch to lift. Follow refreshes the Touch and passes it to Begin, Hold or End, and these
 * report through Tell, first to the event's subscribers and then to the listeners on the picked
 * object. That object is chosen once, when the finger comes down, while the UI element under the
 * finger is looked up anew each frame.
 */
#include "platform/input/touches.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace {

// As a share of the screen's height. Small fingers wobble, so a tap may wander this far.
constexpr float tapTolerance = 0.025f;

struct Gesture {
    Touch touch;
    double startTime = 0;
    bool belongsToUi = false;
    // Stays set, so a finger that wanders off and comes back makes no tap.
    bool hasMoved = false;
    bool isDrag = false;
};

Static<Touches::Settings> currentSettings;
Static<std::map<int, Gesture>> gestures;

// One failing handler must not keep the later events of a gesture from their subscribers.
void Tell(const Touches::TouchEvent& event, void (ITouchListener::*method)(const Touch&),
          const Touch& touch) {
    Guarded([&] { event.Raise(touch); });
    // Checked after the event, since a subscriber may have switched the object off. For the same
    // reason each listener is checked just before its own call.
    if (!touch.pickedObject || !touch.pickedObject->activeInHierarchy()) return;
    for (const Ref<ITouchListener>& listener : touch.pickedObject->GetAll<ITouchListener>()) {
        if (listener && listener.As<Component>()->isActiveAndEnabled()) {
            Guarded([&] { (*listener.*method)(touch); });
        }
    }
}

void Begin(Gesture& gesture) {
    Touch& touch = gesture.touch;
    touch.startPosition = touch.position;
    gesture.startTime = Time::realTime();
    // Decided once: a gesture that began on the world goes on when it slides over the UI, and one
    // that began on the UI stays silent to the world.
    gesture.belongsToUi = touch.pickedUiElement && currentSettings->uiCompatibility;
    if (gesture.belongsToUi) return;

    if (!touch.pickedUiElement && currentSettings->pickColliders) {
        touch.pickedObject = Touches::Pick(touch.position);
    }
    Tell(Touches::onTouchStart, &ITouchListener::OnTouchStart, touch);
}

void Hold(Gesture& gesture) {
    const Touch& touch = gesture.touch;
    Tell(Touches::onTouchDown, &ITouchListener::OnTouchDown, touch);
    if (gesture.isDrag) {
        Tell(Touches::onDrag, &ITouchListener::OnDrag, touch);
    } else if (gesture.hasMoved && touch.pickedObject) {
        // The frame that starts a drag raises onDragStart, and onDrag follows from the next one,
        // even while the finger rests. Without a picked object there is no drag.
        gesture.isDrag = true;
        Tell(Touches::onDragStart, &ITouchListener::OnDragStart, touch);
    }
}

void End(const Gesture& gesture) {
    if (gesture.isDrag) Tell(Touches::onDragEnd, &ITouchListener::OnDragEnd, gesture.touch);
    // A drag implies hasMoved, so a tap and a drag end exclude each other. A finger that first
    // passes the tolerance in the frame it lifts gets neither, just onTouchUp.
    if (!gesture.hasMoved) Tell(Touches::onTap, &ITouchListener::OnTap, gesture.touch);
    Tell(Touches::onTouchUp, &ITouchListener::OnTouchUp, gesture.touch);
}

void Follow(Gesture& gesture, const Finger& finger) {
    Touch& touch = gesture.touch;
    touch.fingerIndex = finger.index;
    touch.touchCount = Input::touchCount();
    touch.position = finger.position;
    touch.deltaPosition = finger.delta;
    touch.pickedUiElement = Ui::Pick(finger.position);

    const bool lifted = finger.phase == Finger::Phase::Ended;
    if (finger.phase == Finger::Phase::Began) {
        touch.shownFrame = finger.shownFrame;
        Begin(gesture);
    } else {
        touch.actionTime = static_cast<float>(Time::realTime() - gesture.startTime);
        // Measured from the start and not along the path. On a screen 1000 pixels high the limit
        // is 25: straying 20 pixels is still a tap, 30 is not.
        gesture.hasMoved |=
            glm::distance(touch.position, touch.startPosition) > tapTolerance * Screen::height();
        if (!gesture.belongsToUi) lifted ? End(gesture) : Hold(gesture);
    }
    // Raised after the gesture's own events, and for gestures that began on the world too.
    if (touch.pickedUiElement) {
        Guarded([&] {
            (lifted ? Touches::onUiElementTouchUp : Touches::onOverUiElement).Raise(touch);
        });
    }
}

}  // namespace

Vec2 Touch::normalizedPosition() const {
    return position / Screen::size();
}

Vec2 Touch::worldPosition() const {
    return Camera::main()->ScreenToPlane(position);
}

Touches::Settings& Touches::settings() {
    return *currentSettings;
}

Ref<SceneObject> Touches::Pick(Vec2 screenPoint) {
    const auto picked = PickCollider(screenPoint);
    // `repick` is asked even when no collider was found, and its answer stands, null included. It
    // can call PickCollider without coming back here.
    return settings().repick ? settings().repick(screenPoint, picked) : picked;
}

Ref<SceneObject> Touches::PickCollider(Vec2 screenPoint,
                                       const std::function<bool(const Collider&)>& skip) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};

    auto colliders = Physics::OverlapAll(QueryShape::Point(camera->ScreenToPlane(screenPoint)),
                                         settings().pickableLayers);
    if (skip)
        std::erase_if(colliders, [&](const Ref<Collider>& collider) { return skip(*collider); });
    const auto best = std::ranges::min_element(colliders, {}, [](const Ref<Collider>& collider) {
        const Rect bounds = collider->bounds();
        // Pairs compare z first and area second. At equal z a 1 by 1 coin beats the 10 by 10 zone
        // around it, but a zone with a lower z beats the coin.
        return std::pair(collider->sceneObject()->position().z, bounds.width() * bounds.height());
    });
    return best == colliders.end() ? nullptr : (*best)->sceneObject();
}

void Touches::Dispatch() {
    // A gesture that has begun is seen through even if gestures are switched off meanwhile, so
    // that nothing is left holding on to a finger that has gone.
    for (const Finger& finger : Input::fingers()) {
        if (finger.phase == Finger::Phase::Began && settings().enabled)
            (*gestures)[finger.index] = {};
        const auto gesture = gestures->find(finger.index);
        // A finger that came down while gestures were off stays without one until it lifts, even
        // if they are switched on meanwhile.
        if (gesture == gestures->end()) continue;
        Follow(gesture->second, finger);
        if (finger.phase == Finger::Phase::Ended) gestures->erase(gesture);
    }
}
