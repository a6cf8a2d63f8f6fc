#pragma once

namespace ember {

struct LocalServices;

/// Makes every scene of the game known to the world, and gives the services their screens.
void registerScenes(LocalServices& services);

}  // namespace ember
