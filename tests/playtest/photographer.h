#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/bitmap.h"

namespace ember {

class TestGame;

/// Writes "wave-01.png" and so on: each wave when the most enemies were on the map.
class Photographer {
public:
    /// Makes the folder if need be.
    Photographer(TestGame& game, std::filesystem::path folder);

    /// To be called between frames, several times a second.
    void watch();
    /// Writes the present wave's picture.
    void develop();

private:
    TestGame& game_;
    std::filesystem::path folder_;
    int wave_ = 0;
    int mostEnemies_ = 0;
    float lastShotAt_ = 0;
    std::optional<Bitmap> best_;
};

}  // namespace ember
