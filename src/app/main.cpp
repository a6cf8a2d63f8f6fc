/*
 * Runs the game on its own profile, asking for the splash scene before the window's frames begin.
 */
#include "app/application.h"

int main() {
    using namespace ember;
    return Application::run([] { return userDataFolder("emberline"); },
                            [](Application& application) {
                                world().loadScene("SplashScene");
                                application.playInWindow();
                            });
}
