/*
 * Declares the templates for mortar shells and the two rocket-driven missiles.
 */
#pragma once

#include "engine/scene/template.h"
#include "scenes/effects/detail.h"

namespace ember {

Template mortarShellTemplate();
Template missileTemplate(Detail detail);
Template tornadoMissileTemplate(Detail detail);

}  // namespace ember
