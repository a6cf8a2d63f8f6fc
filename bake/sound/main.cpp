/*
 * Chooses between baking one effect and baking voices by the first word and the exact number of
 * arguments. A call that fits neither form prints the usage and returns 2; a bake that throws
 * prints its message and returns 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "sound/effect.h"
#include "sound/voice.h"

int main(int count, char** words) try {
    const std::vector<std::filesystem::path> arguments(words + 1, words + count);
    if (arguments.size() == 3 && arguments[0] == "effect") {
        ember::bakeEffect(arguments[1], arguments[2]);
    } else if (arguments.size() == 4 && arguments[0] == "voices") {
        ember::bakeVoices(arguments[1], arguments[2], arguments[3]);
    } else {
        std::cerr << "usage: bake_sound effect RECIPE FOLDER\n"
                     "       bake_sound voices LINES RADIO FOLDER\n";
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
