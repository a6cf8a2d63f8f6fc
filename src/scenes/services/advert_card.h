#pragma once

#include "services/adverts.h"

namespace ember {

/// Covers the screen with the game's own advert for a few seconds of real time. `onEnd` hears whether it ran out, was
/// skipped, or was cut short by the end of its scene.
void showAdvertCard(Adverts::Answer onEnd);

}  // namespace ember
