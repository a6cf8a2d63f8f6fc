#pragma once

#include <string>

namespace ember {

/// Shows over every scene, for a while or until closed, that the player's progress is not being saved, and why.
void showNotSavingNotice(const std::string& message);

}  // namespace ember
