#include "scenes/scenes.h"

namespace ember {

void registerScenes([[maybe_unused]] LocalServices& services) {}

}  // namespace ember
