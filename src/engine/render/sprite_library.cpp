/*
 * Turns names and paths into sprites. The atlas tables are all read at the first request, and
 * their sprites stay in the library, which keeps their pages alive. Pictures and textures are held
 * only weakly, so they are shared while somebody uses them and freed afterwards. Atlas pages come
 * through the same texture lookup, so that sprites of one page share one texture.
 */
#include "engine/render/sprite_library.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/format/json.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

SpriteData describe(const std::string& name, const Json& entry, const std::shared_ptr<Texture>& page) {
    const auto [left, top, width, height] = entry.at("rect").get<std::array<int, 4>>();
    const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
    const auto border = entry.value("border", std::array<float, 4>{});
    // Turns pixels into units: at 32 pixels per unit, a sprite 64 pixels wide measures 2 units and
    // a border of 8 pixels 0.25. The pivot is a fraction already and stays as it is.
    const float unit = entry.at("pixelsPerUnit");
    return {.name = name,
            .texture = page,
            .uv = page->uvOf({left, top, width, height}),
            .size = Vec2(width, height) / unit,
            .pivot = {pivot[0], pivot[1]},
            .border = {border[0] / unit, border[1] / unit, border[2] / unit, border[3] / unit}};
}

}  // namespace

const SpriteLibrary::Sprites& SpriteLibrary::atlasSprites() {
    if (!std::exchange(atlasesRead_, true))
        for (const std::string& path : resources().list("atlas", ".json")) readAtlas(path);
    return atlasSprites_;
}

Sprite SpriteLibrary::picture(std::string_view path, float pixelsPerUnit) {
    // The scale is part of the key because the sprite's size depends on it: one file at two scales
    // gives two sprites over one texture.
    auto& known = pictures_[{std::string(path), pixelsPerUnit}];
    Sprite sprite;
    sprite.data_ = known.lock();
    if (sprite) return sprite;

    const auto whole = texture(path);
    const Vec2 size = Vec2(whole->width(), whole->height()) / pixelsPerUnit;
    sprite = Sprite({.name = std::string(path), .texture = whole, .size = size});
    known = sprite.data_;
    return sprite;
}

std::shared_ptr<Texture> SpriteLibrary::texture(std::string_view path) {
    auto& known = textures_[std::string(path)];
    auto texture = known.lock();
    // The strong pointer is assigned first, then the weak one from it; a weak pointer alone would
    // let the new texture die at once.
    if (!texture) known = texture = std::make_shared<Texture>(resources().path(path));
    return texture;
}

void SpriteLibrary::reportMissing(std::string_view name) {
    // Each atlas is named after the group of its sprites.
    const auto group = name.substr(0, name.find('/'));
    const std::string atlas = fmt::format("atlas/{}.json", group);
    // A name without a slash is its own group, so the lengths are equal and it gets the plain
    // warning below. For "ui/bar" the group is "ui", and a missing atlas is reported once, not
    // once for each sprite.
    if (group.size() < name.size() && !resources().exists(atlas)) {
        if (reported_.insert(atlas).second)
            logWarning("The atlas {} is missing, so that no sprite of \"{}/\" can be shown, \"{}\" the first",
                       resources().path(atlas).string(), group, name);
        return;
    }
    if (reported_.emplace(name).second) logWarning("There is no sprite \"{}\"", name);
}

void SpriteLibrary::readAtlas(const std::string& path) {
    const Json atlas = parseJson(resources().text(path), path);
    try {
        for (const auto& [name, entry] : atlas.at("sprites").items()) {
            const std::string page = atlas.at("pages").at(entry.at("page").get<std::size_t>());
            // A name that is already there keeps its first sprite.
            atlasSprites_.emplace(name, describe(name, entry, texture("atlas/" + page)));
        }
    } catch (const Json::exception& error) {
        throw std::runtime_error(path + " is not an atlas: " + error.what());
    }
}

}  // namespace ember
