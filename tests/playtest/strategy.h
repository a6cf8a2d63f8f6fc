#pragma once

#include <memory>

namespace ember {

class Player;

/// A way of playing.
class Strategy {
public:
    virtual ~Strategy() = default;

    /// Does one thing, or nothing and answers false. The first wave is called when there is nothing left to do.
    virtual bool act() = 0;
};

/// Builds nothing.
std::unique_ptr<Strategy> makeIdle();
/// Puts cheap towers that it can pay for at random places beside the road, and never upgrades.
std::unique_ptr<Strategy> makeNovice(Player& player, int seed);
/// Buys what does most against the enemies seen and announced so far, and uses hell-fire and the free strikes.
std::unique_ptr<Strategy> makeExpert(Player& player);

}  // namespace ember
