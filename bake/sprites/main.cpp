/*
 * Turns the command line into a call of drawSheet or packAtlas, which reads what earlier draws
 * left in their folders. Wrong usage exits with 2; an exception from either step is printed and
 * exits with 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <vector>

#include "sprites/atlas.h"
#include "sprites/sheet.h"

int main(int count, char** words) try {
    const std::vector<std::filesystem::path> arguments(words + 1, words + count);
    if (arguments.size() == 3 && arguments[0] == "draw") {
        ember::drawSheet(arguments[1], arguments[2]);
    } else if (arguments.size() > 3 && arguments[0] == "pack") {
        ember::packAtlas(arguments[1], arguments[2], std::span(arguments).subspan(3));
    } else {
        std::cerr << "usage: bake_sprites draw SHEET FOLDER\n"
                     "       bake_sprites pack ATLAS BAKED_ASSETS FOLDER...\n";
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
