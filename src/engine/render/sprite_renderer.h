#pragma once

#include "engine/render/renderer.h"

namespace ember {

/// Draws a sprite, if it has one, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;

    explicit SpriteRenderer(Sprite shown = {}, int layer = 0, int order = 0, Color tint = Color::white())
        : sprite(std::move(shown)), color(tint) {
        sortingLayer = layer;
        sortingOrder = order;
    }

    void draw(DrawList& list, const View& view) override;
};

}  // namespace ember
