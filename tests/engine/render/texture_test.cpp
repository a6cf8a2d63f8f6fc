/*
 * Writes one picture both as a PNG in bands and as a plain one, and checks that a texture decodes
 * the same pixels, smaller copies and visible parts from either. It then damages the banded file
 * in several ways to see which are refused with an error and which are read as a plain file. The
 * fixture writes both files anew for each test, so a test may overwrite them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/png_bands.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::HasSubstr;

// 37 rows in bands of 8 make five bands, the last with only 5 rows, and both sizes are odd so that
// halving has to round.
constexpr int width = 45, height = 37, bandRows = 8;

/// Clear along the top, and every colour and alpha below.
Bitmap sample() {
    Bitmap picture(width, height);
    for (int row = 10; row < height; ++row)
        for (int x = 0; x < width; ++x)
            picture.at(x, row) = {static_cast<std::uint8_t>(x * 7 + row * 3), static_cast<std::uint8_t>(x * row),
                                  static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x * 13 + row * 29)};
    // A known pixel for the check of premultiplying: at alpha 128, 200 becomes 200 * 128 / 255,
    // about 100.
    picture.at(0, 10) = {200, 100, 50, 128};
    return picture;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared as well, since pictures of different shapes can hold the same run of
    // pixels.
    return a.width() == b.width() && a.height() == b.height() && std::ranges::equal(a.pixels(), b.pixels());
}

struct Decoding : testing::Test {
    Decoding() {
        writeBandedPng(banded, std::as_bytes(picture.pixels()), width, height, bandRows);
        picture.savePng(plain);
    }

    std::string bytesOf(const std::filesystem::path& file) const { return readFile(file); }
    void replace(const std::filesystem::path& file, const std::string& bytes) const {
        // Binary mode keeps the bytes as they are, without translating line ends.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    const Bitmap picture = sample();
    TempFolder folder;
    // These paths are built from the folder, so it must be declared above them.
    const std::filesystem::path banded = folder / "banded.png", plain = folder / "plain.png";
};

TEST_F(Decoding, APictureInBandsIsAPlainPngAndDecodesAsAWholeOneDoes) {
    EXPECT_TRUE(Bitmap::load(banded) == picture) << "as any other decoder reads it";
    const auto bands = PngBands::find(banded);
    ASSERT_TRUE(bands);
    EXPECT_EQ(bands->count(), 5);
    EXPECT_FALSE(PngBands::find(plain));

    const Texture inBands(banded), whole(plain);
    const Texture::Decoded fromBands = inBands.decode(), fromWhole = whole.decode();
    EXPECT_TRUE(fromBands.pixels == fromWhole.pixels);
    ASSERT_EQ(fromBands.smaller.size(), 2u);
    for (std::size_t copy = 0; copy < 2; ++copy) EXPECT_TRUE(fromBands.smaller[copy] == fromWhole.smaller[copy]);
    EXPECT_EQ(inBands.visibleParts(Rect::unit()), whole.visibleParts(Rect::unit()));

    // Premultiplied, and halved twice, rounding down, each pixel the mean of four.
    EXPECT_EQ(fromBands.pixels.at(0, 10), (Pixel{100, 50, 25, 128}));
    EXPECT_EQ(fromBands.pixels.at(1, 0), Pixel{});
    // 45 halves to 22, and 37 to 18 and then to 9.
    EXPECT_EQ(fromBands.smaller[0].width(), 22);
    EXPECT_EQ(fromBands.smaller[1].height(), 9);
    const Bitmap& half = fromBands.smaller[0];
    const auto meanOf = [&](int x, int row) {
        // Starting at 2 rounds the mean to the nearest value: a sum of 10 gives 12 / 4 = 3.
        int sum = 2;
        for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}})
            sum += fromBands.pixels.at(2 * x + dx, 2 * row + dy).g;
        return sum / 4;
    };
    EXPECT_EQ(half.at(7, 9).g, meanOf(7, 9));
}

TEST_F(Decoding, ADamagedFileIsReportedAndAStrayLayoutReadWhole) {
    const std::string bytes = bytesOf(banded);
    // A PNG chunk is a length of four bytes, a type of four, the data and a checksum of four.
    // Stepping back 4 from the type finds the chunk's start, and the searches below step over 8 to
    // get past the type.
    const std::size_t secondBand = bytes.find("IDAT", bytes.find("IDAT") + 4) - 4;
    const std::size_t thirdBand = bytes.find("IDAT", secondBand + 8) - 4;
    const std::size_t fourthBand = bytes.find("IDAT", thirdBand + 8) - 4;

    std::string flipped = bytes;
    // This lies 12 bytes into the band's data, so the chunk's checksum no longer fits.
    flipped[secondBand + 20] ^= 0x10;
    std::string swapped = bytes;  // each band whole, but out of order
    // Whole chunks change places, so their checksums still hold and only the order can give the
    // damage away.
    swapped.replace(secondBand, fourthBand - secondBand,
                    bytes.substr(thirdBand, fourthBand - thirdBand) + bytes.substr(secondBand, thirdBand - secondBand));
    std::string unmarked = bytes;  // a plain PNG without the chunk that tells the bands
    // Length, type, four bytes of data and checksum make 16. Other decoders may skip this chunk,
    // and without it the file is still a valid PNG.
    unmarked.erase(bytes.find("baND") - 4, 16);

    const struct {
        const char* what;
        std::string bytes;
        bool reads;
    } cases[]{
        {"a flipped bit", flipped, false},
        {"bands out of order", swapped, false},
        {"cut short", bytes.substr(0, thirdBand + 100), false},
        {"without its bands", unmarked, true},
    };
    for (const auto& [what, damaged, reads] : cases) {
        replace(banded, damaged);
        const Texture texture(banded);
        if (reads)
            EXPECT_TRUE(texture.decode().pixels == Texture(plain).decode().pixels) << what;
        else
            EXPECT_THAT([&] { texture.decode(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("banded.png")))
                << what;
    }
}

}  // namespace
}  // namespace ember
