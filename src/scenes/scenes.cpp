/*
 * Sets up the game's scenes in one call: levels, then the services' screens, then the front end.
 */
#include "scenes/scenes.h"

#include "scenes/battle/level_scene.h"
#include "scenes/front/front_end.h"
#include "scenes/services/service_screens.h"

namespace ember {

void registerScenes(LocalServices& services) {
    registerLevels();
    attachServiceScreens(services);
    registerFrontEnd();
}

}  // namespace ember
