#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "engine/render/sprite.h"

namespace ember {

/// What stands behind `loadSprite` and `loadPicture`: the atlases' tables, read from the resources when first needed.
class SpriteLibrary : public Current<SpriteLibrary> {
public:
    using Sprites = std::map<std::string, Sprite, std::less<>>;

    const Sprites& atlasSprites();
    Sprite picture(std::string_view path, float pixelsPerUnit);
    /// The same texture for as long as anybody holds it.
    std::shared_ptr<Texture> texture(std::string_view path);
    /// Logs, once, that there is no sprite of that name, or no atlas for its group ("ui" for "ui/bar") at all.
    void reportMissing(std::string_view name);

private:
    void readAtlas(const std::string& path);

    Sprites atlasSprites_;
    bool atlasesRead_ = false;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
    std::map<std::pair<std::string, float>, std::weak_ptr<const SpriteData>> pictures_;
};

}  // namespace ember
