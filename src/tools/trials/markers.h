#pragma once

#include "engine/scene/component.h"

// Components that mark an object in a designer's scene and do nothing.

namespace ember {

class Label;

struct TestAds : Component {
    Ref<Label> text;
};

struct SurvivalMap : Component {};
struct SurvivalScene : Component {};

struct UIController : Component {
    void OnEnemyHit() {}
};

}  // namespace ember
