#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"

namespace ember {

std::span<const Rect> SpriteData::visibleParts() const {
    static constexpr Rect whole[] = {Rect::unit()};
    if (!knownParts) knownParts = texture->visibleParts(uv);
    return knownParts ? std::span<const Rect>(*knownParts) : whole;
}

const Sprite& Sprite::white() {
    static const Sprite sprite({.name = "white", .texture = Texture::white()});
    return sprite;
}

void Sprite::throwEmpty() {
    throw std::logic_error("An empty sprite was used");
}

Sprite loadSprite(std::string_view name) {
    const auto& sprites = SpriteLibrary::current().atlasSprites();
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    SpriteLibrary::current().reportMissing(name);
    return {};
}

bool hasSprite(std::string_view name) {
    return SpriteLibrary::current().atlasSprites().contains(name);
}

std::vector<std::string> spriteNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : SpriteLibrary::current().atlasSprites())
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

Sprite loadPicture(std::string_view path, float pixelsPerUnit) {
    return SpriteLibrary::current().picture(path, pixelsPerUnit);
}

std::function<std::shared_ptr<const void>()> preloadPicture(std::string path) {
    return [path = std::move(path)]() -> std::shared_ptr<const void> {
        if (!Graphics::exists()) return nullptr;
        auto texture = SpriteLibrary::current().texture(path);
        Graphics::current().prepare(*texture);
        return texture;
    };
}

std::function<std::shared_ptr<const void>()> preloadSprites(const std::string& group) {
    return [prefix = group + '/']() -> std::shared_ptr<const void> {
        if (Graphics::exists())
            for (const auto& name : spriteNames(prefix)) Graphics::current().prepare(*loadSprite(name)->texture);
        return nullptr;
    };
}

}  // namespace ember
