/*
 * Serves a picture that comes either from a file, of which only the header is read at first, or
 * from a bitmap in memory that can be patched. Decoding, on demand or ahead on another thread,
 * fills the pixels, the smaller copies and the coverage band by band on several threads. The
 * questions about visible parts, bands and outlines get no answer until there is a coverage, which
 * `decode` stores.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/render/picture_header.h"
#include "engine/render/png_bands.h"

namespace ember {

Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {
    const auto header = PictureHeader::read(file_);
    width_ = header.width;
    height_ = header.height;
    opaque_ = header.opaque;
}

// The sizes are read from the member, as the parameter has been moved from by then; so `pixels_`
// must be declared before them.
Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()) {}

const std::shared_ptr<Texture>& Texture::white() {
    static const auto texture = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return texture;
}

Rect Texture::uvOf(PixelRect area) const {
    const Vec2 size(width_, height_);
    // Pixel rows count from the top, but uv from the bottom: in a texture 100 high, an area 30
    // high at top 10 spans 0.6 to 0.9.
    const Vec2 lowerLeft(area.left, height_ - area.top - area.height);
    return {lowerLeft / size, (lowerLeft + Vec2(area.width, area.height)) / size};
}

void Texture::update(int left, int top, const Bitmap& patch) {
    if (left < 0 || top < 0 || left + patch.width() > pixels_.width() || top + patch.height() > pixels_.height())
        throw std::out_of_range("A patch does not fit into its texture");
    // An empty patch has no first pixel to copy from.
    if (patch.pixels().empty()) return;

    for (int row = 0; row < patch.height(); ++row)
        std::copy_n(&patch.at(0, row), patch.width(), &pixels_.at(left, top + row));
    // Patches add up to one enclosing area until `takeChangedArea` fetches it.
    changed_ = changed_.enclosing({left, top, patch.width(), patch.height()});
}

// The reverse of `uvOf`. Rounding removes the float error, so that whole pixels come back as they
// went in.
PixelRect Texture::pixelsOf(const Rect& uv) const {
    const Vec2 size(width_, height_);
    const glm::ivec2 lowerLeft = glm::round(uv.min * size), extent = glm::round(uv.size() * size);
    return {lowerLeft.x, height_ - lowerLeft.y - extent.y, extent.x, extent.y};
}

std::vector<Rect> Texture::fractionsOf(const Rect& uv, std::span<const PixelRect> parts) const {
    std::vector<Rect> fractions;
    for (const PixelRect part : parts) {
        // Measures each part against the sprite's own area: within uv 0.5 to 1, a part from 0.5 to
        // 0.75 becomes 0 to 0.5.
        const Rect partUv = uvOf(part);
        fractions.push_back({(partUv.min - uv.min) / uv.size(), (partUv.max - uv.min) / uv.size()});
    }
    return fractions;
}

std::optional<std::vector<Rect>> Texture::visibleParts(const Rect& uv) const {
    if (!coverage_) return std::nullopt;
    return fractionsOf(uv, coverage_->visibleParts(pixelsOf(uv)));
}

std::optional<std::vector<Rect>> Texture::bands(const Rect& uv, int most, bool ofRows) const {
    if (!coverage_) return std::nullopt;
    return fractionsOf(uv, coverage_->bands(pixelsOf(uv), most, ofRows));
}

std::optional<Texture::Outline> Texture::outline(const Rect& uv, int most) const {
    if (!coverage_) return std::nullopt;
    const Vec2 size(width_, height_);
    Outline outline;
    outline.pixels = coverage_->outline(pixelsOf(uv), most);
    for (const Vec2 pixel : outline.pixels) {
        // Outline pixels count from the top, hence the flip: y 25 of 100 lies at 0.75.
        const Vec2 point(pixel.x / size.x, 1 - pixel.y / size.y);
        outline.fractions.push_back((point - uv.min) / uv.size());
    }
    return outline;
}

// Takes the result of `decodeAhead` if there is one, waiting for it and passing on its error. That
// empties the future, so a later call decodes the file anew.
Texture::Decoded Texture::decode() const {
    // The other threads touch only their own result, so that drawing may ask for the coverage meanwhile.
    Ahead ahead = ahead_.valid() ? ahead_.get() : decodeFile(file_, opaque_);
    if (ahead.coverage) coverage_ = std::move(ahead.coverage);
    return std::move(ahead.decoded);
}

void Texture::decodeAhead() const {
    // The thread gets copies of the path and the flag, so it never reads this texture. A second
    // call before the result is fetched starts nothing.
    if (!isDynamic() && !ahead_.valid()) ahead_ = std::async(std::launch::async, decodeFile, file_, opaque_);
}

namespace {

/// Runs `work` for each band on a few threads, this one among them, and throws the first error that any of them met.
void inBands(int count, const std::function<void(int band)>& work) {
    constexpr unsigned mostThreads = 8;
    // The number of hardware threads may be reported as 0, which the clamp turns into 1.
    const int threads =
        std::min(count, static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads)));
    std::atomic<int> next = 0;
    std::mutex guard;
    std::exception_ptr error;
    const auto run = [&] {
        // Each thread takes the next free band from the shared counter, so a slow band does not
        // hold up the rest.
        for (int band = next++; band < count; band = next++) try {
                work(band);
            } catch (...) {
                const std::scoped_lock lock(guard);
                if (!error) error = std::current_exception();
                // Keeps the others from taking further bands; those already begun run to their
                // end.
                next = count;
            }
    };
    {
        // Leaving this block joins the helpers, so that `error` can be read below without the lock
        // and nothing uses these locals afterwards.
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i) helpers.emplace_back(run);
        run();
    }
    if (error) std::rethrow_exception(error);
}

/// Rows from `first` to before `end` of a premultiplied picture into its smaller copies. `first` is a multiple of 2
/// to the power of their number, so that each band of rows halves on its own.
void halveBand(const Bitmap& pixels, std::vector<Bitmap>& smaller, int first, int end) {
    const Bitmap* larger = &pixels;
    for (Bitmap& copy : smaller) {
        // The last band ends where the copy ends, since halving could miss a row: a picture 1 row
        // high has a copy 1 row high, but 1 / 2 is 0. Otherwise rows 128 to 256 go to 64 to 128,
        // then to 32 to 64.
        const bool isLast = end == larger->height();
        first /= 2;
        end = isLast ? copy.height() : end / 2;
        halveRows(*larger, copy, first, end);
        larger = &copy;
    }
}

}  // namespace

Texture::Ahead Texture::decodeFile(const std::filesystem::path& file, bool opaque) {
    const std::optional<PngBands> bands = PngBands::find(file);
    // Bands whose height does not halve evenly for every copy would share rows in the smaller
    // ones, so such a file is decoded whole.
    if (bands && bands->bandRows() % (1 << smallerCopies) == 0) try {
            return prepare(Bitmap(bands->width(), bands->height()), opaque, &*bands);
        } catch (const std::exception&) {
            // The whole decoder says what is wrong with the file, if anything is.
        }
    return prepare(Bitmap::load(file), opaque, nullptr);
}

Texture::Ahead Texture::prepare(Bitmap pixels, bool opaque, const PngBands* bands) {
    // Each band is prepared for drawing while its rows are still at hand: the coverage read, the colours
    // premultiplied, the smaller copies made.
    Ahead ahead{{std::move(pixels), {}}, std::nullopt};
    Bitmap& full = ahead.decoded.pixels;
    std::vector<Bitmap>& smaller = ahead.decoded.smaller;
    // All copies get their full size before the threads start, which then only write rows of their
    // own. A side never falls below 1: 5 by 1 gives 2 by 1, then 1 by 1.
    for (int copy = 0; copy < smallerCopies; ++copy) {
        const Bitmap& larger = copy == 0 ? full : smaller.back();
        smaller.emplace_back(std::max(larger.width() / 2, 1), std::max(larger.height() / 2, 1));
    }
    std::optional<Coverage::Reading> reading;
    if (!opaque) reading.emplace(full.width(), full.height());

    const int bandRows = bands ? bands->bandRows() : pngBandRows;
    // Rounds up, so that a shorter last band counts: 300 rows in bands of 128 make 3, the last of
    // 44 rows.
    std::vector<std::uint32_t> checksums((full.height() + bandRows - 1) / bandRows);
    inBands(static_cast<int>(checksums.size()), [&](int band) {
        const int first = band * bandRows, end = std::min(first + bandRows, full.height());
        if (bands) checksums[band] = bands->inflate(band, std::as_writable_bytes(full.rows(first, end)));
        if (!opaque) {
            reading->read(full, first, end);
            premultiplyRows(full, first, end);
        }
        // Comes last, as it needs this band's rows inflated and premultiplied.
        halveBand(full, smaller, first, end);
    });
    // Needs the checksums of all bands, so it waits until every thread is done. An error here
    // sends `decodeFile` to the whole decoder.
    if (bands) bands->verify(checksums);
    if (reading) ahead.coverage.emplace(*reading);
    return ahead;
}

// Hands the area over and clears it, so that the next call tells only of later patches.
PixelRect Texture::takeChangedArea() const {
    return std::exchange(changed_, {});
}

}  // namespace ember
