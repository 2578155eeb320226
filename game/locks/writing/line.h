#pragma once

#include "game/locks/writing/messages.h"
#include "game/locks/writing/ui_multi_line_renderer.h"

namespace Tamrion::WritingLock {

/// The child's trace. It follows the finger thinly, and at every second point of the path that
/// piece swells and straightens onto the stroke, so that the letter ends up neatly written. Its
/// lines end in round caps.
class Line final : public UIMultiLineRenderer, public IMessageReceiver {
public:
    Line() : UIMultiLineRenderer(freehandThickness) {}

private:
    static constexpr float freehandThickness = 16;

    /// A piece that is straightening.
    struct Morph {
        int index;
        std::vector<Vec2> startPoints;
        std::vector<Vec2> goals;
        float activeTime = 0;
    };

    void OnUpdate() override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void OnPostScaling(float scaleFactor) override;
    void OnPathSpawned(const Path& path) override { path_ = path; }
    void OnTouchDown(const Touch& touch) override;
    void OnPathPointReached(int pointIndex) override;
    void OnFingerLift(const PathPoint&) override { straightUpTo_++; }
    void OnReset() override { EditLine(current()).points.clear(); }

    void LineBreak(int pointIndex);

    Path path_;
    float completeThickness_ = 0;
    /// An index into the path.
    int straightUpTo_ = 0;
    std::vector<Morph> morphs_;
};

}  // namespace Tamrion::WritingLock
