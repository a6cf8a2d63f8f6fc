#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Watches every tick of a level, and changes nothing.
class Recorder : public Component {
public:
    /// How a wave went.
    struct Wave {
        int lives = 0;
        int money = 0;
        float endedAt = 0;
        /// The largest share of its road that an enemy came.
        float depth = 0;
    };

    /// Over every tick's money, lives and enemy positions and health.
    std::uint64_t stateHash() const { return hash_; }
    /// From the first to the present one.
    const std::vector<Wave>& waves() const { return waves_; }

    void onFixedStep() override;

private:
    void mix(auto value);

    std::uint64_t hash_ = 0xcbf29ce484222325;
    std::vector<Wave> waves_;
};

}  // namespace ember
