#pragma once

// All that a component's source file usually needs.

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
