#pragma once

#include <string>
#include <string_view>

namespace ember {

/// For the scenes that hand a letter to the player's mail program.
struct SupportMail {
    /// Spaces become "%20": mail programs do not read "+" as one.
    static std::string MyEscapeURL(std::string_view text);
    static void SendEmail(std::string_view address, std::string_view subject, std::string_view body);

    /// Room for a message, and below it what support needs to know. `afterUserId` ends the last line when that is the
    /// push service's name for the player.
    static std::string deviceReport(int coins, std::string_view afterUserId = {});
};

}  // namespace ember
