#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Notes that an effect's template may carry. They do nothing.

namespace ember {

class ParticleSystem;

struct ExplosionOptions : Component {};

struct ParticleAutoSortingOrder : Component {
    std::vector<Ref<ParticleSystem>> particleRendererArray;
};

struct ParticleList : Component {
    std::vector<Ref<ParticleSystem>> particles;
};

struct SwitchSpriteLayer : Component {
    std::string SortingLayerName;
    std::string TagFilter;
};

}  // namespace ember
