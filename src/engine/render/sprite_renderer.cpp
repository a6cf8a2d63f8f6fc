/*
 * Lays the sprite around its pivot in the object's space. The material's offset adds to the pivot:
 * 0.25 moves a sprite 2 units wide left by 0.5.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace ember {

void SpriteRenderer::draw(DrawList& list, const View& view) {
    if (!sprite) return;
    const Material& style = look();
    const Rect area = Rect::at(-(sprite->pivot + style.textureOffset) * sprite->size, sprite->size);
    list.addSprite(sprite, area, view.toPixels(object().placement()), Tint(color * style.color, style.additive));
}

}  // namespace ember
