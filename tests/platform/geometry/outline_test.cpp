/*
 * Checks the triangulation of outlines that are concave, have points along straight sides, or
 * enclose nothing in places. The result is a flat list of indices into the outline, three to a
 * triangle. No expected triangles are spelled out; their number, their direction and their total
 * area are checked instead.
 */
#include "platform/geometry/outline.h"

#include <cmath>

#include "tests/harness/app_test.h"

namespace {

// An outline with its limit. The square has eight points, four of them in the middle of a side, so
// 4 - 2 = 2 triangles must do.
struct Shape {
    const char* name;
    std::vector<Vec2> outline;
    /// A corner for each triangle, less two, where none is false: a cut never makes more.
    std::size_t most;
};

TEST(Outlines, TrianglesCoverAConcaveOutlineOnceWithoutFalseCorners) {
    const Shape shapes[] = {
        {"square with a point on each side",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
         2},
        {"cup",
         {{-4, -4}, {0, -4}, {4, -4}, {4, 3}, {2, 3}, {2, -1}, {-2, -1}, {-2, 3}, {-4, 3}},
         6},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}},
         10},
        {"spike without a width", {{0, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 1}, {0, 1}}, 2},
        {"flat", {{0, 0}, {1, 0}, {2, 0}}, 0},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::vector<std::uint32_t> corners = Outlines::Triangulate(shape.outline);
        ASSERT_EQ(corners.size() % 3, 0u);
        EXPECT_LE(corners.size(), 3 * shape.most);
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const std::vector<Vec2> triangle{shape.outline[corners[i]],
                                             shape.outline[corners[i + 1]],
                                             shape.outline[corners[i + 2]]};
            // As each area is positive, none can cancel another in the sum. An overlap or a gap
            // alone would then show as a wrong total.
            EXPECT_GT(Outlines::SignedArea(triangle), 0);
            area += Outlines::SignedArea(triangle);
        }
        EXPECT_NEAR(area, std::abs(Outlines::SignedArea(shape.outline)), 1e-4f);
    }
}

}  // namespace
