#pragma once

#include <array>

#include "towers/visuals/beam.h"

namespace ember {

/// A jagged bolt, drawn anew in every frame of a running battle.
class LightningRenderer : public Beam {
public:
    /// The segments of a bolt.
    static constexpr int MAX_LENGTH_LIGHTNING = 64;

    /// The owner's range. A bolt of twice this length is not drawn, and the longer one is, the wilder.
    float FireRadius = 5;

    void onStart() override { setUpLine(MAX_LENGTH_LIGHTNING + 1); }
    void onFrame() override;

    /// Each further `levelEnclosure` halves how far the bolt's end may stray.
    void lightningDraw(Vec2 startPoint, Vec2 endPoint, int levelEnclosure, int CountLightning,
                       LineRenderer& lineRender);

private:
    void displaceNodes(float amplitude, int levelEnclosure);

    /// How far each node lies beside the straight line, in lengths of a segment.
    std::array<int, MAX_LENGTH_LIGHTNING + 1> LightningArray{};
};

}  // namespace ember
