/*
 * Checks the shapes that Coverage finds around the pixels of a picture that are not clear:
 * rectangles, convex outlines and bands. The pictures are drawn by hand, and the tests demand two
 * opposite things of a shape: it must hold what is visible, and it must take clearly less area
 * than the plain rectangle where the picture allows that. A clear picture or an empty area gives
 * no shape.
 */
#include <fmt/core.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/render/coverage.h"

namespace ember {

// Lets a failed expectation print the rectangle's numbers. This and the operator below stand
// outside the unnamed namespace, because GoogleTest finds them through the namespace of their
// argument.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << fmt::format("{{{}, {}, {}, {}}}", rect.left, rect.top, rect.width, rect.height);
}

bool operator==(const PixelRect& a, const PixelRect& b) {
    return std::tie(a.left, a.top, a.width, a.height) == std::tie(b.left, b.top, b.width, b.height);
}

namespace {

TEST(Coverage, APixelKeepsTheCellsThatFilteringSmearsItInto) {
    // Cells are 4 pixels wide; a pixel reaches the cells on either side of its own, and never past the picture's edge.
    const struct {
        glm::ivec2 pixel;
        PixelRect visible;
    } cases[]{
        {{0, 0}, {0, 0, 8, 8}},   {{1, 1}, {0, 0, 8, 8}},   {{2, 3}, {0, 0, 8, 8}},   {{5, 9}, {0, 4, 12, 12}},
        {{6, 9}, {0, 4, 12, 12}}, {{15, 15}, {8, 8, 8, 8}}, {{13, 14}, {8, 8, 8, 8}}, {{12, 0}, {8, 0, 8, 8}},
    };
    for (const auto& [pixel, visible] : cases) {
        Bitmap picture(16, 16);
        // An alpha of 1 out of 255 is enough to count as visible.
        picture.at(pixel.x, pixel.y) = {10, 20, 30, 1};
        EXPECT_EQ(Coverage(picture).visibleParts({0, 0, 16, 16}), std::vector{visible}) << pixel.x << ", " << pixel.y;
    }
    EXPECT_TRUE(Coverage(Bitmap(16, 16)).visibleParts({0, 0, 16, 16}).empty());
}

/// Whether the point lies inside the convex polygon or on its edge.
bool holds(std::span<const Vec2> outline, Vec2 point) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The cross product tells on which side of the edge from a to b the point lies; 0 means on
        // its line.
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left |= side > 0;
        right |= side < 0;
    }
    // Inside a convex polygon the point is on the same side of all edges, whichever way round the
    // corners run. Points on an edge set neither flag there and count as inside.
    return !(left && right);
}

TEST(Coverage, AnOutlineHoldsEveryPixelThatIsNotClearWithinFewCornersAndLeavesOutClearCorners) {
    // A disc, whose rectangle has clear corners, and a bar across the picture's diagonal.
    Bitmap disc(64, 64), bar(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Measured from the pixel's centre, hence the added half.
            if (length(Vec2(x, y) + 0.5f - Vec2(32)) < 20) disc.at(x, y) = {0, 0, 0, 255};
            if (std::abs(x - y) < 4) bar.at(x, y) = {0, 0, 0, 255};
        }
    // How much of its rectangle an outline of 8 corners may take at most.
    const std::pair<const Bitmap*, float> pictures[]{{&disc, 0.95f}, {&bar, 0.5f}};
    // The disc may take 95 % of its rectangle with 8 corners, the bar half: its rectangle is
    // mostly clear.
    for (const auto& [picture, share] : pictures) {
        const Coverage coverage(*picture);
        const PixelRect whole{0, 0, 64, 64};
        const PixelRect rectangle = coverage.visibleParts(whole).front();
        for (const int most : {4, 5, 6, 8}) {
            const std::vector<Vec2> outline = coverage.outline(whole, most);
            ASSERT_GE(outline.size(), 3u);
            EXPECT_LE(std::ssize(outline), most);
            float area = 0;
            // Sums the triangles that fan out from the first corner, which gives the area of a
            // convex polygon.
            for (std::size_t i = 2; i < outline.size(); ++i) {
                const Vec2 a = outline[0], b = outline[i - 1], c = outline[i];
                area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            }
            // With few corners the outline may be no better than the rectangle, but it must not be
            // worse.
            EXPECT_LE(area, rectangle.width * rectangle.height) << most;
            if (most == 8) {
                EXPECT_LT(area, share * rectangle.width * rectangle.height);
            }
            // Every pixel that is not clear lies inside; the frames of the battle test the margin that filtering needs.
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    if (!picture->at(x, y).a) continue;
                    for (const Vec2 corner : {Vec2(x, y), Vec2(x + 1, y + 1)})
                        EXPECT_TRUE(holds(outline, corner)) << most << " corners leave out " << x << ", " << y;
                }
        }
    }
    EXPECT_TRUE(Coverage(Bitmap(16, 16)).outline({0, 0, 16, 16}, 8).empty());
}

TEST(Coverage, BandsOfACrossHoldEveryPixelThatIsNotClearWithoutOverlapping) {
    // An aircraft from above: wings across the middle of a long body.
    Bitmap cross(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if ((x >= 56 && x < 72) || (y >= 48 && y < 72)) cross.at(x, y) = {0, 0, 0, 255};
    const Coverage coverage(cross);
    const PixelRect whole{0, 0, 128, 128};
    // The cross is cut once into bands of rows and once into bands of columns.
    for (const bool ofRows : {true, false}) {
        const std::vector<PixelRect> bands = coverage.bands(whole, 3, ofRows);
        ASSERT_EQ(bands.size(), 3u) << ofRows;
        int area = 0;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            area += bands[i].width * bands[i].height;
            // Compares each pair once. Without overlaps, the sum of the areas is the area really
            // covered.
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(bands[i].intersection(bands[j]).isEmpty()) << ofRows;
        }
        EXPECT_LT(area, 128 * 128 * 3 / 4) << ofRows;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (cross.at(x, y).a) {
                    EXPECT_TRUE(std::ranges::any_of(bands,
                                                    [&](const PixelRect& band) {
                                                        // The right and bottom sides are exclusive, so bands
                                                        // may touch without sharing a pixel.
                                                        return x >= band.left && x < band.right() && y >= band.top &&
                                                               y < band.bottom();
                                                    }))
                        << x << ", " << y;
                }
    }
    EXPECT_TRUE(coverage.bands({0, 0, 0, 0}, 3, true).empty());
}

}  // namespace
}  // namespace ember
