/*
 * Declares the factories for the strike weapons, one function returning each template.
 */
#pragma once

#include "engine/scene/template.h"

namespace ember {

Template bombTemplate();
Template slowingBombTemplate();
Template nuclearMissileTemplate();
Template napalmTemplate();
Template mineTemplate();
Template fireBallTemplate();

}  // namespace ember
