#include "scenes/scenes.h"

#include "scenes/front/front_end.h"

namespace ember {

void registerScenes([[maybe_unused]] LocalServices& services) {
    registerFrontEnd();
}

}  // namespace ember
