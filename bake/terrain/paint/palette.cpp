/*
 * Holds the colour ramps and light colours of the five landscapes and picks the set for a layout.
 * The painters sample the ramps by a share, and light() multiplies the painted colours by sun and
 * sky.
 */
#include "terrain/paint/palette.h"

namespace ember {
namespace {

// Sun and sky add up to about 1 per channel, here 1.05, 1.04 and 0.99, so flat, sunlit ground
// keeps nearly its painted colour. Raising one without lowering the other brightens the whole
// picture.
constexpr Palette meadow{
    .land = {{0x33582a, 0x4a7430, 0x688a38, 0x909c4a}},
    .soil = {{0x54452e, 0x756040, 0x97825a, 0xb5a377}},
    .road = {{0x655037, 0x8c7250, 0xab9068, 0xc6ae84}},
    .rock = {{0x4d4b48, 0x716d66, 0x928d82, 0xb3ad9e}},
    .water = {{0x6fae9c, 0x35888e, 0x1f6482, 0x174a6c}},
    .leaves = {{0x16361c, 0x2b5a24, 0x4f8430, 0x8fae42}},
    .sun = {0.62f, 0.57f, 0.44f},
    .sky = {0.43f, 0.47f, 0.55f},
};

constexpr Palette desert{
    .land = {{0xb07f4a, 0xc79a5c, 0xd8b070, 0xe6c68a}},
    .soil = {{0x86593a, 0xa4744a, 0xbc9062, 0xd2ae80}},
    .road = {{0x6e5840, 0x8f7758, 0xa9906e, 0xc0a984}},
    .rock = {{0x66382a, 0x964f32, 0xb87446, 0xd6a56e}},
    .water = {{0x8cc4a4, 0x3fa59c, 0x238290, 0x1a6080}},
    .leaves = {{0x27401f, 0x47672b, 0x718c38, 0xa9b254}},
    .sun = {0.57f, 0.54f, 0.45f},
    .sky = {0.45f, 0.45f, 0.54f},
};

// The one palette whose sky exceeds its sun in every channel, so shadows, which take away sun
// alone, stay bright and blue.
constexpr Palette snow{
    .land = {{0xb4c4d6, 0xc9d6e3, 0xdae3ec, 0xe8eef3}},
    .soil = {{0x4f5152, 0x74726c, 0x9a9c9c, 0xbfc8d0}},
    .road = {{0x59544f, 0x7e7872, 0x9e9c9c, 0xbfc5cc}},
    .rock = {{0x363c47, 0x525a66, 0x707884, 0x939aa3}},
    .water = {{0x5c9cb2, 0x2f6f90, 0x1d4e72, 0x143858}},
    .leaves = {{0x0f2622, 0x1b4034, 0x2d5c44, 0x4c7c58}},
    .sun = {0.47f, 0.41f, 0.29f},
    .sky = {0.52f, 0.58f, 0.70f},
};

constexpr Palette coast{
    .land = {{0x2f6636, 0x4a853c, 0x74a046, 0xa8b560}},
    .soil = {{0xa08c62, 0xc6b07e, 0xdcc896, 0xeadab0}},
    .road = {{0x77603f, 0x9c8159, 0xb79d72, 0xcfb98e}},
    .rock = {{0x55534f, 0x7f7b72, 0xa6a092, 0xcbc4b1}},
    .water = {{0x86d6c0, 0x31b0b4, 0x1a80a6, 0x135688}},
    .leaves = {{0x14401f, 0x276a28, 0x539634, 0x9cc048}},
    .sun = {0.59f, 0.55f, 0.44f},
    .sky = {0.44f, 0.48f, 0.56f},
};

// Water runs from dark to bright here, the reverse of the other palettes; ashAt takes the glow of
// its cracks from this ramp.
constexpr Palette ash{
    .land = {{0x2b282c, 0x3c383b, 0x504a4a, 0x6a625e}},
    .soil = {{0x231d1e, 0x3a2b28, 0x573a2e, 0x74503a}},
    .road = {{0x574d47, 0x786c62, 0x94877a, 0xada090}},
    .rock = {{0x232127, 0x38353c, 0x514c52, 0x726a6c}},
    .water = {{0x5a0e06, 0xc8300a, 0xff7d14, 0xffd860}},
    .leaves = {{0x171313, 0x3a302b, 0x74655a, 0xb0a294}},
    .sun = {0.70f, 0.60f, 0.50f},
    .sky = {0.42f, 0.43f, 0.52f},
};

}  // namespace

const Palette& paletteOf(const Layout& layout) {
    // Static, so the returned reference stays valid. The order must match the landscape enum.
    static constexpr std::array palettes{meadow, desert, snow, coast, ash};
    return palettes[static_cast<int>(layout.plan.landscape)];
}

}  // namespace ember
