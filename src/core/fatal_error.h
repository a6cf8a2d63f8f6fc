#pragma once

#include <string_view>

namespace ember {

/// Ends the program, with a failure, because a document or record cannot be used. The player is told which one, why,
/// and where their profile is; the log is told the same. Only the first call counts.
void quitBecauseOf(std::string_view document, std::string_view reason);

/// Whether the program is ending with a failure.
bool hasFailed();

}  // namespace ember
