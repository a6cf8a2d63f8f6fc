/*
 * Writes and reads RGBA PNG files whose rows are compressed in bands that can be inflated
 * separately. writeBandedPng puts each band in a pixel chunk of its own and notes the rows per
 * band in an extra chunk. PngBands::find walks the chunks without inflating them and accepts only
 * this layout, so that other files can go to another decoder. inflate then unpacks one band, in
 * whatever order the caller likes, and returns the checksum of its filtered rows. verify needs
 * these from all bands, in band order, to check the picture as a whole.
 */
#include "engine/render/png_bands.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

constexpr std::array<std::uint8_t, 8> signature{137, 80, 78, 71, 13, 10, 26, 10};
constexpr int bytesPerPixel = 4;
/// Larger pictures, which no driver takes, are left to the whole decoder.
constexpr int largestSide = 1 << 14;
/// The most that PNG allows in a chunk.
constexpr std::uint32_t largestChunk = 0x7fffffff;
// The pixel chunks together hold one zlib stream, so only the first band starts with the zlib
// header and only the last ends with the zlib checksum. A chunk's own checksum has 4 bytes as
// well.
constexpr int zlibHeaderBytes = 2, checksumBytes = 4;

using ChunkType = std::array<char, 4>;
// Upper and lower case carry meaning in PNG. The small b lets decoders that do not know the bands
// chunk skip it, the small a marks it as private, and the capital D tells editors that do not know
// it to drop it when they change the picture.
constexpr ChunkType headerChunk{'I', 'H', 'D', 'R'}, bandsChunk{'b', 'a', 'N', 'D'}, pixelChunk{'I', 'D', 'A', 'T'},
    endChunk{'I', 'E', 'N', 'D'};

// The order gives the numbers that PNG stores in front of each row, so it must not change.
enum Filter : std::uint8_t { none, sub, up, average, paeth };

void putBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    // Without the casts a first byte of 128 or more would be shifted into the sign bit of an int.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t checksumOfChunk(const ChunkType& type, std::span<const std::uint8_t> data) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), type.size());
    return static_cast<std::uint32_t>(crc32(crc, data.data(), static_cast<uInt>(data.size())));
}

// A chunk is its length, type, data and checksum. The length counts the data alone, so the 13
// bytes of the header chunk take up 25 in the file.
void writeChunk(std::ofstream& out, const ChunkType& type, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> framing;
    putBigEndian(framing, static_cast<std::uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(framing.data()), static_cast<std::streamsize>(framing.size()));
    out.write(type.data(), type.size());
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    framing.clear();
    putBigEndian(framing, checksumOfChunk(type, data));
    out.write(reinterpret_cast<const char*>(framing.data()), static_cast<std::streamsize>(framing.size()));
}

/// Compresses `input` onto the end of `output`; a flush other than Z_NO_FLUSH also empties the compressor.
void deflateOnto(z_stream& stream, std::span<const std::uint8_t> input, int flush, std::vector<std::uint8_t>& output) {
    constexpr std::size_t step = 1 << 16;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    // Output grows by 64 KB at a time and is cut back to what was used. A full step means that
    // more may be waiting, so the loop goes on until some room is left over. If nothing was
    // waiting after all, deflate reports Z_BUF_ERROR, which is no failure here.
    do {
        const std::size_t used = output.size();
        output.resize(used + step);
        stream.next_out = output.data() + used;
        stream.avail_out = step;
        if (const int result = deflate(&stream, flush); result == Z_STREAM_ERROR)
            throw std::runtime_error("the compressor failed");
        output.resize(used + step - stream.avail_out);
    } while (stream.avail_out == 0);
}

/// PNG's "sub" filter: each byte less the byte of the pixel to its left.
void subtractLeft(std::span<const std::uint8_t> row, std::uint8_t* filtered) {
    // Differences wrap around at 256: a 10 to the right of a 250 is stored as 16. The first pixel
    // has nothing to its left and is stored as it is.
    for (std::size_t i = 0; i < row.size(); ++i)
        filtered[i] = static_cast<std::uint8_t>(row[i] - (i >= bytesPerPixel ? row[i - bytesPerPixel] : 0));
}

/// Undoes the "sub" filter a pixel at a time: four bytes added at once, none carrying into the next.
void addLeft(const std::uint8_t* filtered, std::uint8_t* row, std::size_t bytes) {
    constexpr std::uint32_t highBits = 0x80808080;
    std::uint32_t left = 0;
    for (std::size_t i = 0; i < bytes; i += bytesPerPixel) {
        std::uint32_t pixel;
        std::memcpy(&pixel, filtered + i, bytesPerPixel);
        // The lower seven bits of each byte are added with the top bits cleared, so a carry stops
        // at the top bit, and the exclusive or then adds the top bits without a carry. For 0xf0 +
        // 0x20 that is 0x70 + 0x20 = 0x90, and 0x90 ^ 0x80 = 0x10, the sum modulo 256.
        left = ((pixel & ~highBits) + (left & ~highBits)) ^ ((pixel ^ left) & highBits);
        std::memcpy(row + i, &left, bytesPerPixel);
    }
}

// Picks the neighbour closest to left + above - aboveLeft. For 10, 20 and 12 the estimate is 18,
// at distances of 8, 2 and 6, so above wins with 20. Ties go to left, then above; PNG fixes this
// order, and another one would corrupt rows.
std::uint8_t paethPredictor(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Undoes any of PNG's filters. `above` is the row above, already unfiltered.
void unfilter(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row,
              std::size_t bytes) {
    // Reads from the row being restored, so the loops below have to run from left to right. The
    // result is an int, so the average of 200 and 250 is taken from 450 without wrapping.
    const auto leftOf = [&](std::size_t i) { return i >= bytesPerPixel ? row[i - bytesPerPixel] : 0; };
    const auto aboveLeftOf = [&](std::size_t i) { return i >= bytesPerPixel ? above[i - bytesPerPixel] : 0; };
    switch (filter) {
        // This filter and the next never touch above, which inflate passes as null for the first
        // row of a later band.
        case none: std::memcpy(row, filtered, bytes); return;
        case sub: addLeft(filtered, row, bytes); return;
        case up:
            for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(filtered[i] + above[i]);
            return;
        case average:
            for (std::size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(filtered[i] + (leftOf(i) + above[i]) / 2);
            return;
        case paeth:
            for (std::size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(filtered[i] + paethPredictor(leftOf(i), above[i], aboveLeftOf(i)));
            return;
        default: throw std::runtime_error("a row has an unknown filter");
    }
}

struct Inflater {
    Inflater() {
        // Negative window bits mean raw deflate data, without zlib header or checksum, as a band
        // from the middle of the stream has neither. The caller has to leave them out of the input
        // and check the sum itself.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("the decompressor failed");
    }
    ~Inflater() { inflateEnd(&stream); }
    // zlib's internal state belongs to this one z_stream, and a copy would release it a second
    // time.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Fills `output` whole; false when the data ends first. Notes whether the compressed stream has ended.
    bool fill(std::span<std::uint8_t> output) {
        stream.next_out = output.data();
        stream.avail_out = static_cast<uInt>(output.size());
        while (stream.avail_out > 0) {
            if (ended) return false;
            // With the input used up and no output made, zlib returns Z_BUF_ERROR, so a band that
            // is cut short ends the loop with false.
            const int result = ::inflate(&stream, Z_SYNC_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK)
                return false;
        }
        return true;
    }

    z_stream stream{};
    bool ended = false;
};

}  // namespace

// With 150 rows and bandRows of 64, the bands hold 64, 64 and 22 rows. The arguments are checked
// before the file is opened, as opening empties a file that already exists.
void writeBandedPng(const std::filesystem::path& file, std::span<const std::byte> pixels, int width, int height,
                    int bandRows) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
    if (width <= 0 || height <= 0 || bandRows <= 0 || pixels.size() != rowBytes * height)
        throw std::invalid_argument(file.string() + ": the pixels do not make up a picture");
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");

    out.write(reinterpret_cast<const char*>(signature.data()), signature.size());
    std::vector<std::uint8_t> data;
    putBigEndian(data, static_cast<std::uint32_t>(width));
    putBigEndian(data, static_cast<std::uint32_t>(height));
    constexpr std::uint8_t depth = 8, rgba = 6, deflated = 0, adaptive = 0, progressive = 0;
    data.insert(data.end(), {depth, rgba, deflated, adaptive, progressive});
    writeChunk(out, headerChunk, data);
    data.clear();
    putBigEndian(data, static_cast<std::uint32_t>(bandRows));
    writeChunk(out, bandsChunk, data);

    z_stream stream{};
    constexpr int windowBits = 15, memoryLevel = 8;
    // Positive window bits make zlib write its header in front of the first band and its checksum
    // after the last. One compressor serves all bands, so that the chunks join into the single
    // stream that PNG requires.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, memoryLevel, Z_FILTERED) != Z_OK)
        throw std::runtime_error(file.string() + ": the compressor failed");
    // Releases the compressor on every way out, including a throw from deflateOnto.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    std::vector<std::uint8_t> filtered(1 + rowBytes);
    // Every row uses the filter that looks only to the left, so no band needs the last row of the
    // one before it.
    filtered[0] = sub;
    for (int first = 0; first < height; first += bandRows) {
        const int end = std::min(first + bandRows, height);
        data.clear();
        for (int row = first; row < end; ++row) {
            subtractLeft({bytes + row * rowBytes, rowBytes}, filtered.data() + 1);
            deflateOnto(stream, filtered, Z_NO_FLUSH, data);
        }
        // A full flush lets the next band inflate without this one.
        deflateOnto(stream, {}, end == height ? Z_FINISH : Z_FULL_FLUSH, data);
        writeChunk(out, pixelChunk, data);
    }
    writeChunk(out, endChunk, {});
    // A failed write leaves the stream in a failed state, so this one check covers all the writes
    // above.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

// Any file that does not fit, be it unreadable, cut short or an ordinary PNG, gives nullopt and
// not an error. The pixel data is skipped over, and damage inside it shows only in inflate and
// verify.
std::optional<PngBands> PngBands::find(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<std::uint8_t, signature.size()> start{};
    if (!in.read(reinterpret_cast<char*>(start.data()), start.size()) || start != signature) return std::nullopt;

    PngBands found;
    found.file_ = file;
    // The header and the chunk of ours, whose lengths are known.
    const auto readKnownChunk = [&](std::uint32_t length, const ChunkType& type) {
        // The caller compares the length with 13 or 4 first, which keeps this small and lets the
        // fixed offsets below stay inside the data.
        std::vector<std::uint8_t> data(length + checksumBytes);
        if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) return false;
        const std::uint32_t checksum = bigEndian(data.data() + length);
        data.resize(length);
        if (checksum != checksumOfChunk(type, data)) return false;
        if (type == headerChunk) {
            // Cutting the value down before the cast keeps a huge side from turning negative; it
            // becomes largestSide + 1 and is refused below.
            found.width_ = static_cast<int>(std::min(bigEndian(data.data()), std::uint32_t{largestSide + 1}));
            found.height_ = static_cast<int>(std::min(bigEndian(data.data() + 4), std::uint32_t{largestSide + 1}));
            // 8 bits a channel, RGBA, deflated, PNG's filters, not interlaced
            return found.width_ <= largestSide && found.height_ <= largestSide && found.width_ > 0 &&
                   found.height_ > 0 &&
                   std::vector<std::uint8_t>(data.begin() + 8, data.end()) == std::vector<std::uint8_t>{8, 6, 0, 0, 0};
        }
        // No accepted picture is higher than largestSide, so a larger value means a single band
        // either way.
        found.bandRows_ = static_cast<int>(std::min(bigEndian(data.data()), std::uint32_t{largestSide}));
        return found.bandRows_ > 0;
    };

    bool pixelsEnded = false;
    for (bool first = true;; first = false) {
        std::array<std::uint8_t, 8> framing{};
        if (!in.read(reinterpret_cast<char*>(framing.data()), framing.size())) return std::nullopt;
        const std::uint32_t length = bigEndian(framing.data());
        ChunkType type;
        std::memcpy(type.data(), framing.data() + 4, type.size());
        // The header chunk has to come first and must not come again.
        if (length > largestChunk || first != (type == headerChunk)) return std::nullopt;

        if (type == endChunk) break;
        if (type == pixelChunk) {
            // The pixel data is one run of chunks.
            if (pixelsEnded || found.bandRows_ == 0) return std::nullopt;
            // The framing has just been read, so tellg is where the band's compressed data begins.
            found.bands_.push_back({in.tellg(), length});
            in.seekg(length + checksumBytes, std::ios::cur);
        } else {
            pixelsEnded = !found.bands_.empty();
            if (type == headerChunk || type == bandsChunk) {
                if (length != (type == headerChunk ? 13u : 4u) || !readKnownChunk(length, type)) return std::nullopt;
            } else {
                in.seekg(length + checksumBytes, std::ios::cur);
            }
        }
    }

    // Rounds up: 150 rows in bands of 64 give (150 + 63) / 64 = 3.
    const int expected =
        found.height_ > 0 && found.bandRows_ > 0 ? (found.height_ + found.bandRows_ - 1) / found.bandRows_ : 0;
    // A file whose pixel data was divided differently has another number of chunks and is refused.
    // The least lengths matter to inflate, which subtracts the zlib header and checksum from an
    // unsigned length; a single band has to hold both, 6 bytes.
    if (expected == 0 || found.count() != expected || found.bands_.front().length < zlibHeaderBytes ||
        found.bands_.back().length < checksumBytes + (expected == 1 ? zlibHeaderBytes : 0))
        return std::nullopt;

    // A zlib header for deflate with a window of at most 32 KB and no preset dictionary, and its trailer.
    std::array<std::uint8_t, zlibHeaderBytes> header{};
    std::array<std::uint8_t, checksumBytes> trailer{};
    in.clear();
    in.seekg(found.bands_.front().offset);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    in.seekg(found.bands_.back().offset + found.bands_.back().length - checksumBytes);
    in.read(reinterpret_cast<char*>(trailer.data()), trailer.size());
    constexpr std::uint8_t presetDictionary = 0x20;
    // The header bytes 0x78 and 0x9c pass: the low half of the first is 8 for deflate, its high
    // half 7 for 32 KB, and 0x789c = 30876 = 31 * 996.
    if (!in || (header[0] & 0x0f) != Z_DEFLATED || header[0] >> 4 > 7 || (header[1] & presetDictionary) != 0 ||
        (header[0] << 8 | header[1]) % 31 != 0)
        return std::nullopt;
    found.checksum_ = bigEndian(trailer.data());
    return found;
}

// Opens the file anew and keeps its state in local variables, so calls do not depend on each
// other. at throws for a band that does not exist, and pixels must have exactly the size of the
// band's rows.
std::uint32_t PngBands::inflate(int band, std::span<std::byte> pixels) const {
    const auto [offset, length] = bands_.at(static_cast<std::size_t>(band));
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * bytesPerPixel;
    const int rows = endRow(band) - firstRow(band);
    if (pixels.size() != rowBytes * rows) throw std::invalid_argument("The pixels do not fit the band");
    const auto damaged = [&](const char* how) {
        return std::runtime_error(file_.string() + ": band " + std::to_string(band) + " " + how);
    };

    std::vector<std::uint8_t> chunk(length + checksumBytes);
    std::ifstream in(file_, std::ios::binary);
    in.seekg(offset);
    if (!in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size())))
        throw damaged("is cut short");
    // The file may have changed since find, so the chunk is checked before anything is unpacked.
    if (bigEndian(chunk.data() + length) != checksumOfChunk(pixelChunk, {chunk.data(), length}))
        throw damaged("does not match its checksum");

    const bool isFirst = band == 0, isLast = band + 1 == count();
    Inflater inflater;
    inflater.stream.next_in = chunk.data() + (isFirst ? zlibHeaderBytes : 0);
    inflater.stream.avail_in = length - (isFirst ? zlibHeaderBytes : 0) - (isLast ? checksumBytes : 0);

    // The first row of the picture counts as having a row of zeros above it; the first of a later band must not
    // depend on the row above.
    const std::vector<std::uint8_t> zeros(isFirst ? rowBytes : 0);
    std::vector<std::uint8_t> filtered(1 + rowBytes);
    // Called without data, adler32 returns the value to start from. The sum runs over the rows as
    // stored, with their filter bytes, because that is what zlib's own checksum covers.
    uLong checksum = adler32(0, nullptr, 0);
    auto* row = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (int i = 0; i < rows; ++i, row += rowBytes) {
        if (!inflater.fill(filtered)) throw damaged("is cut short or damaged");
        checksum = adler32(checksum, filtered.data(), static_cast<uInt>(filtered.size()));
        const std::uint8_t* above = i > 0 ? row - rowBytes : isFirst ? zeros.data() : nullptr;
        if (!above && filtered[0] != none && filtered[0] != sub) throw damaged("depends on the band before it");
        unfilter(filtered[0], filtered.data() + 1, above, row, rowBytes);
    }

    // Nothing may follow the band's rows but the end of its compressed data.
    std::array<std::uint8_t, 1> beyond{};
    // The last row can be complete before zlib has read the end mark behind it. Asking for one
    // byte more makes it read on: the last band must then have ended, another band must just run
    // out of input, and neither may yield a byte.
    const bool more = !inflater.ended && inflater.fill(beyond);
    if (more || inflater.stream.avail_in != 0 || inflater.ended != isLast) throw damaged("holds more than its rows");
    return static_cast<std::uint32_t>(checksum);
}

// The bands' own checksums cannot tell whether two chunks have changed places, but this one
// depends on their order.
void PngBands::verify(std::span<const std::uint32_t> checksums) const {
    if (checksums.size() != bands_.size()) throw std::invalid_argument("A checksum for each band");
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width_) * bytesPerPixel;
    // find accepts no file without bands, so there is a first checksum.
    uLong whole = checksums.front();
    for (int band = 1; band < count(); ++band)
        whole =
            adler32_combine(whole, checksums[band], static_cast<z_off_t>(rowBytes * (endRow(band) - firstRow(band))));
    if (whole != checksum_) throw std::runtime_error(file_.string() + " does not match its checksum");
}

}  // namespace ember
