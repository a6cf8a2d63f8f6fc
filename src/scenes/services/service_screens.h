#pragma once

namespace ember {

struct LocalServices;

/// Gives the local services what they show over a scene: the advert card, the leaderboards and the achievements.
void attachServiceScreens(LocalServices& services);

}  // namespace ember
