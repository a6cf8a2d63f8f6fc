#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The place of a desktop store's own services. No such edition exists, so it is never connected and keeps nothing.
struct DesktopStore {
    static constexpr bool isStoreEdition = false;

    static bool isConnected() { return false; }
    static void submitScore(std::string_view /*leaderboardId*/, int /*score*/) {}
    static void unlockAchievement(std::string_view /*achievementId*/) {}
    static void saveToCloud(std::string_view /*name*/, std::string_view /*text*/) {}
    static std::string loadFromCloud(std::string_view /*name*/) { return {}; }
};

}  // namespace ember
