#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Small components for trying out arrays: their nesting, their size and their speed.

namespace ember {

struct MultidimensionalString {
    std::vector<std::string> stringArray;

    std::string& operator[](std::size_t index) { return stringArray.at(index); }
    std::int32_t Length() const { return static_cast<std::int32_t>(stringArray.size()); }
    std::int64_t LongLength() const { return std::ssize(stringArray); }
};

/// Stores a text in a nested array and logs it.
class ArrayTest : public Component {
public:
    std::array<MultidimensionalString, 10> multidimensional;

    void onStart() override;
};

/// Fills over 1 GiB with small buffers, and sums half of them every frame.
class TestM : public Component {
public:
    static constexpr int MAX_BUFFER_SIZE = 1'048'576;
    static constexpr int MAX_BUFFER_SIZE_2 = 128;

    struct Point {
        std::vector<int> buffer;
    };

    /// Wraps around.
    int sum = 0;
    std::vector<Point> array;
    std::vector<Point> list;

    void onStart() override;
    void onFrame() override;
};

}  // namespace ember
