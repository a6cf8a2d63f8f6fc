#pragma once

namespace ember {

class Player;
struct Survey;

/// Launches one of the strikes in stock, if any has a worthy target. False when none had.
bool launchAStrike(Player& player, const Survey& survey);

}  // namespace ember
