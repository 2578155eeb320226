#pragma once

#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/app_test.h"

/// The app with an overlay canvas of 1280 by 720, on which a unit is a pixel.
class UiTest : public AppTest {
protected:
    Ref<Canvas> canvas = CreateCanvas("Canvas");
    /// What has happened, in order.
    std::vector<std::string> heard;

    template <class... Args>
    void Hear(Event<Args...>& event, std::string what) {
        event.Subscribe(canvas, [this, what] { heard.push_back(what); });
    }

    /// A button whose clicks are heard by its name.
    Ref<Button> AddButton(const UiParent& parent, const std::string& name,
                          const Place& place = Place::Center({200, 100})) {
        const Ref<Button> button = AddTextButton(parent, name, place);
        Hear(button->onClick, name);
        return button;
    }

    static Ref<Camera> AddCamera(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Camera");
        object->tag = Camera::mainTag;
        object->SetPosition(position);
        return object->Add<Camera>();
    }

    /// The place where a component's object is, whatever covers it.
    static Target Spot(const UiParent& element, Vec2 offset = {}) {
        return Target::AtScreenPoint(*Ui::ScreenPointOf(element.object) + offset);
    }
};

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}
