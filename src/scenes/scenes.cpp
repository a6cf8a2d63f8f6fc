#include "scenes/scenes.h"

#include "scenes/front/front_end.h"
#include "scenes/services/service_screens.h"

namespace ember {

void registerScenes(LocalServices& services) {
    attachServiceScreens(services);
    registerFrontEnd();
}

}  // namespace ember
