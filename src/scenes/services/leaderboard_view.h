#pragma once

#include "services/local/local_account.h"

namespace ember {

/// Opens a dialog that lists every leaderboard beside the best scores of one: at first that with the given identifier,
/// or else the whole campaign's.
void showLeaderboards(const LocalAccount::Leaderboards& scores, const std::string& leaderboardId);

}  // namespace ember
