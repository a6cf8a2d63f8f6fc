#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ember {

class DrawList;
struct View;

/// A component that is drawn while it is live: by rising layer, then by rising order, then in the order of creation.
class Renderer : public Component {
public:
    /// Above everything in the world: where screen canvases lie.
    static constexpr int screenLayer = 1000;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// May be empty, which is as good as a default one.
    std::shared_ptr<Material> material;

    Renderer();
    ~Renderer() override;

    /// A headless game never calls this, so nothing but the picture may depend on it.
    virtual void draw(DrawList& list, const View& view) = 0;

protected:
    const Material& look() const;

private:
    friend class Compositor;

    /// Every renderer there is, in no order.
    static inline std::vector<Renderer*> all_;
    static inline std::uint64_t everCreated_ = 0;

    std::size_t index_ = all_.size();
    std::uint64_t serial_ = everCreated_++;
};

}  // namespace ember
