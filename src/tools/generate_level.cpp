/*
 * Writes generated level data as text when the component starts. The waves come from a fixed table
 * and only the order within each is random, while the road values are wholly random. All of them
 * draw on `rng()`, waves first and then road by road, so changing the number or order of draws
 * changes everything that follows for the same seed.
 */
#include "tools/generate_level.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/random.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

constexpr int slotCount = 5;
/// The numbers of the entries that come in a wave; 0 is an empty slot.
using Wave = std::array<int, slotCount>;

// Rows with fewer than five numbers are filled up with zeros, which are shuffled along and dropped
// before writing.
constexpr Wave waves[44] = {
    {4, 3, 5, 2, 1},  {4, 3, 2, 1}, {4, 2, 1},    {2, 4, 3},    {1, 5, 3},    {1, 3},       {7, 3, 6, 3, 4},
    {6, 4, 3, 5},     {6, 7, 5},    {6, 8, 4, 3}, {5, 8, 3},    {4, 9, 7, 6}, {6, 8},       {8, 7, 6, 4},
    {10, 6},          {5, 8},       {7, 9, 8},    {7, 8, 9},    {11, 10, 8},  {12, 11},     {8, 9, 7},
    {8, 9},           {10, 12},     {12, 9, 8},   {11, 10, 14}, {12, 9},      {9, 11},      {15, 10, 12},
    {15, 12, 10, 11}, {13, 16, 12}, {16, 14, 11}, {13, 15},     {13, 15},     {14, 13},     {14, 15},
    {16, 13},         {17, 26},     {14, 16, 27}, {14, 12, 26}, {13, 27},     {14, 17, 26}, {15, 16, 17, 26, 27},
    {15, 13, 26},     {27, 26},
};

void shuffle(Wave& wave) {
    constexpr int swaps = 30;
    for (int swap = 0; swap < swaps; ++swap) {
        const int a = rng().range(0, slotCount);
        // Draws again until the slots differ, so no swap is spent on a slot and itself.
        int b = a;
        while (b == a) b = rng().range(0, slotCount);
        std::swap(wave[a], wave[b]);
    }
}

std::string waveLines() {
    std::string lines;
    // `wave` is a copy, as the shuffle works in place and the table is constant.
    for (int number = 0; Wave wave : waves) {
        shuffle(wave);
        // After the shuffle empty slots may stand between entries. {0, 4, 0, 2, 1} closes up to 4,
        // 2, 1, and only the part before `entriesEnd` is written, as "4,2,1".
        const auto entriesEnd = std::remove(wave.begin(), wave.end(), 0);
        lines +=
            fmt::format("arrayWaves[0].WAVES[{}] \t= \"{}\";\n", number++, fmt::join(wave.begin(), entriesEnd, ","));
    }
    return lines;
}

std::string roadLines(int road) {
    constexpr int lineCount = 30;
    std::string lines;
    for (int line = 0; line < lineCount; ++line)
        lines += fmt::format("THE_WAVES_PATH[{},{}] \t= {};\n", line, road, rng().range(0, 2));
    return lines;
}

}  // namespace

void GenerateLevel::onStart() {
    constexpr int roadCount = 4;
    writeFile("Assets/LEVEL_GENERATE_WAVE.TXT", waveLines());
    for (int road = 0; road < roadCount; ++road)
        writeFile(fmt::format("Assets/LEVEL_GENERATE_ROAD_{}.TXT", road), roadLines(road));
}

}  // namespace ember
