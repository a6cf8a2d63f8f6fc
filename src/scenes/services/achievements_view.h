#pragma once

#include "services/local/local_account.h"

namespace ember {

/// Opens a dialog that lists every achievement, the unlocked ones first.
void showAchievements(const LocalAccount::Progress& progress);

}  // namespace ember
