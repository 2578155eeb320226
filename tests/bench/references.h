#pragma once

#include <memory>

class b2World;

/// Box2D on its own: 200 boxes, in twenty stacks of ten, that never fall asleep.
class ReferenceBoxes final {
public:
    ReferenceBoxes();
    ~ReferenceBoxes();

    void Step();

private:
    std::unique_ptr<b2World> world_;
};

/// One blended, textured quad that fills the window, drawn with the least shader that can.
class ReferenceQuad final {
public:
    ReferenceQuad();
    ~ReferenceQuad();
    ReferenceQuad(const ReferenceQuad&) = delete;
    ReferenceQuad& operator=(const ReferenceQuad&) = delete;

    /// Relies on the game having drawn a frame, which sets the viewport and the blending.
    void Draw() const;

private:
    unsigned program_ = 0;
    unsigned texture_ = 0;
};
