/*
 * Registers each renderer on creation; on destruction the last entry takes its slot, so removal
 * needs no search.
 */
#include "engine/render/renderer.h"

namespace ember {

Renderer::Renderer() {
    all_.push_back(this);
}

Renderer::~Renderer() {
    all_[index_] = all_.back();
    all_[index_]->index_ = index_;
    all_.pop_back();
}

const Material& Renderer::look() const {
    static const Material plain;
    return material ? *material : plain;
}

}  // namespace ember
