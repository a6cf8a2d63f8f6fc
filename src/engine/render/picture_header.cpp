/*
 * Finds a picture's size and whether it is opaque without decoding pixels. PictureHeader::read
 * picks the PNG or JPEG reader by the first two bytes, and the readers leave failures to its final
 * check of the stream and the size.
 */
#include "engine/render/picture_header.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace ember {
namespace {

// The bytes 1 and 2 give 1 << 8 | 2 = 258. Past the end of the file the result means nothing, so
// callers have to check the stream.
std::uint32_t readBigEndian(std::istream& stream, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (stream.get() & 0xff);
    return value;
}

PictureHeader readPng(std::istream& stream) {
    constexpr int sizeOffset = 16, firstChunkOffset = 33, alphaFlag = 4, checksumBytes = 4;
    constexpr std::uint32_t pixelChunk = 0x49444154, transparencyChunk = 0x74524e53;

    PictureHeader header;
    // The signature takes 8 bytes and the header chunk's length and type 8 more. The chunk's 13
    // bytes of data and 4 of checksum then end at 33.
    stream.seekg(sizeOffset);
    header.width = static_cast<int>(readBigEndian(stream, 4));
    header.height = static_cast<int>(readBigEndian(stream, 4));
    stream.ignore();
    header.opaque = (stream.get() & alphaFlag) == 0;

    // Even without an alpha channel, a chunk before the pixels can make some colours transparent.
    stream.seekg(firstChunkOffset);
    while (stream && header.opaque) {
        const std::streamoff length = readBigEndian(stream, 4);
        const std::uint32_t type = readBigEndian(stream, 4);
        if (type == pixelChunk) break;
        header.opaque = type != transparencyChunk;
        stream.seekg(length + checksumBytes, std::ios::cur);
    }
    return header;
}

PictureHeader readJpeg(std::istream& stream) {
    constexpr std::uint32_t baselineFrame = 0xffc0, progressiveFrame = 0xffc2;

    while (stream) {
        const std::uint32_t marker = readBigEndian(stream, 2);
        const std::streamoff length = readBigEndian(stream, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            stream.ignore();
            const auto height = static_cast<int>(readBigEndian(stream, 2));
            return {static_cast<int>(readBigEndian(stream, 2)), height, true};
        }
        // A segment's length counts its own two bytes, which have been read already.
        stream.seekg(length - 2, std::ios::cur);
    }
    return {};
}

}  // namespace

PictureHeader PictureHeader::read(const std::filesystem::path& file) {
    constexpr std::uint32_t pngSignature = 0x8950, jpegSignature = 0xffd8;

    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot open the picture " + file.string());

    const std::uint32_t signature = readBigEndian(stream, 2);
    PictureHeader header;
    if (signature == pngSignature) header = readPng(stream);
    if (signature == jpegSignature) header = readJpeg(stream);
    // An unknown signature leaves the size at 0 and ends here too, as does a PNG side too large
    // for an int, which turns negative.
    if (!stream || header.width <= 0 || header.height <= 0)
        throw std::runtime_error(file.string() + " is not a PNG or JPEG picture");
    return header;
}

}  // namespace ember
