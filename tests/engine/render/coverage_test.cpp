#include <fmt/core.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/coverage.h"

namespace ember {

void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << fmt::format("{{{}, {}, {}, {}}}", rect.left, rect.top, rect.width, rect.height);
}

bool operator==(const PixelRect& a, const PixelRect& b) {
    return std::tie(a.left, a.top, a.width, a.height) == std::tie(b.left, b.top, b.width, b.height);
}

namespace {

TEST(Coverage, APixelKeepsTheCellsThatFilteringSmearsItInto) {
    // Cells are 4 pixels wide; a pixel reaches 2 pixels to either side, and never past the picture's edge.
    const struct {
        glm::ivec2 pixel;
        PixelRect visible;
    } cases[]{
        {{0, 0}, {0, 0, 4, 4}}, {{1, 1}, {0, 0, 4, 4}},     {{2, 3}, {0, 0, 8, 8}},    {{5, 9}, {0, 4, 8, 8}},
        {{6, 9}, {4, 4, 8, 8}}, {{15, 15}, {12, 12, 4, 4}}, {{13, 14}, {8, 12, 8, 4}}, {{12, 0}, {8, 0, 8, 4}},
    };
    for (const auto& [pixel, visible] : cases) {
        Bitmap picture(16, 16);
        picture.at(pixel.x, pixel.y) = {10, 20, 30, 1};
        EXPECT_EQ(Coverage(picture).visibleParts({0, 0, 16, 16}), std::vector{visible}) << pixel.x << ", " << pixel.y;
    }
    EXPECT_TRUE(Coverage(Bitmap(16, 16)).visibleParts({0, 0, 16, 16}).empty());
}

}  // namespace
}  // namespace ember
