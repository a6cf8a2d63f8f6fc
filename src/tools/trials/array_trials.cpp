/*
 * Fills nested and large arrays at start-up, then adds up one of the two large ones frame by
 * frame.
 */
#include "tools/trials/array_trials.h"

#include <numeric>

#include "engine/scene/scene.h"

namespace ember {
namespace {

TestM::Point randomPoint(int limit) {
    TestM::Point point{std::vector<int>(TestM::MAX_BUFFER_SIZE_2)};
    for (int& value : point.buffer) value = rng().range(0, limit);
    return point;
}

}  // namespace

void ArrayTest::onStart() {
    // The inner vector starts empty, and its checked index would throw on slot 1 without this.
    multidimensional[1].stringArray = std::vector<std::string>(4);
    multidimensional[1][1] = "test";
    logInfo("{}", multidimensional[1][1]);
}

void TestM::onStart() {
    array.resize(MAX_BUFFER_SIZE);
    list.reserve(MAX_BUFFER_SIZE);
    for (int i = 0; i < MAX_BUFFER_SIZE; ++i) list.push_back(randomPoint(MAX_BUFFER_SIZE));
    for (Point& point : array) point = randomPoint(MAX_BUFFER_SIZE_2);
}

void TestM::onFrame() {
    // The sum so far is the starting value, so it carries over between buffers and frames.
    for (const Point& point : array) sum = std::accumulate(point.buffer.begin(), point.buffer.end(), sum, wrappingAdd);
}

}  // namespace ember
