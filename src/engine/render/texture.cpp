#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/picture_header.h"

namespace ember {
namespace {

PixelRect enclosing(PixelRect a, PixelRect b) {
    if (a.isEmpty()) return b;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

}  // namespace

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
    changed_ = enclosing(changed_, {left, top, patch.width(), patch.height()});
}

PixelRect Texture::takeChangedArea() const {
    return std::exchange(changed_, {});
}

}  // namespace ember
