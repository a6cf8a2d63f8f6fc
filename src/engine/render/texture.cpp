#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/picture_header.h"

namespace ember {

Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {
    const auto header = PictureHeader::read(file_);
    width_ = header.width;
    height_ = header.height;
    opaque_ = header.opaque;
}

Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()) {}

const std::shared_ptr<Texture>& Texture::white() {
    static const auto texture = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return texture;
}

Rect Texture::uvOf(PixelRect area) const {
    const Vec2 size(width_, height_);
    const Vec2 lowerLeft(area.left, height_ - area.top - area.height);
    return {lowerLeft / size, (lowerLeft + Vec2(area.width, area.height)) / size};
}

void Texture::update(int left, int top, const Bitmap& patch) {
    if (left < 0 || top < 0 || left + patch.width() > pixels_.width() || top + patch.height() > pixels_.height())
        throw std::out_of_range("A patch does not fit into its texture");
    if (patch.pixels().empty()) return;

    for (int row = 0; row < patch.height(); ++row)
        std::copy_n(&patch.at(0, row), patch.width(), &pixels_.at(left, top + row));
    changed_ = changed_.enclosing({left, top, patch.width(), patch.height()});
}

std::optional<std::vector<Rect>> Texture::visibleParts(const Rect& uv) const {
    if (!coverage_) return std::nullopt;
    const Vec2 size(width_, height_);
    const glm::ivec2 lowerLeft = glm::round(uv.min * size), extent = glm::round(uv.size() * size);

    std::vector<Rect> parts;
    for (const PixelRect part :
         coverage_->visibleParts({lowerLeft.x, height_ - lowerLeft.y - extent.y, extent.x, extent.y})) {
        const Rect partUv = uvOf(part);
        parts.push_back({(partUv.min - uv.min) / uv.size(), (partUv.max - uv.min) / uv.size()});
    }
    return parts;
}

Bitmap Texture::decode() const {
    // The other thread touches only its own result, so that drawing may ask for the coverage meanwhile.
    Decoded decoded = ahead_.valid() ? ahead_.get() : decodeFile(file_, opaque_);
    if (decoded.coverage) coverage_ = std::move(decoded.coverage);
    return std::move(decoded.pixels);
}

void Texture::decodeAhead() const {
    if (!isDynamic() && !ahead_.valid()) ahead_ = std::async(std::launch::async, decodeFile, file_, opaque_);
}

Texture::Decoded Texture::decodeFile(const std::filesystem::path& file, bool opaque) {
    Decoded decoded{Bitmap::load(file), std::nullopt};
    if (!opaque) decoded.coverage.emplace(decoded.pixels);
    return decoded;
}

PixelRect Texture::takeChangedArea() const {
    return std::exchange(changed_, {});
}

}  // namespace ember
