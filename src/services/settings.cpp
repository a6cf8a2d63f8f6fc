/*
 * Fills the settings from the JSON text by reading each at a fixed pointer path; none may be left
 * out, so the first one absent or of another type makes the constructor throw.
 */
#include "services/settings.h"

#include <fmt/core.h>

#include "engine/format/json.h"

namespace ember {
namespace {

// The type of the field decides which JSON is accepted. A library error of either cause becomes
// one message with the path, such as "settings.json: /push/applicationId is missing or of the
// wrong kind".
template <class T>
void read(const Json& root, const char* path, T& setting) {
    try {
        root.at(Json::json_pointer(path)).get_to(setting);
    } catch (const Json::exception&) {
        throw std::invalid_argument(fmt::format("settings.json: {} is missing or of the wrong kind", path));
    }
}

}  // namespace

Settings::Settings(std::string_view json) {
    const Json root = parseJson(json, "settings.json");
    read(root, "/digest/prefixSalt", digest.SALT_STRING1_FOR_HASH);
    read(root, "/digest/suffixSalt", digest.SALT_STRING2_FOR_HASH);
    read(root, "/digest/seed", digest.SALT_SEED_FOR_HASH);
    read(root, "/addresses/support", supportAddress);
    read(root, "/addresses/storePage", storePage);
    read(root, "/addresses/moreGamesPage", moreGamesPage);
    read(root, "/gameServices/cloudFolder", cloudFolder);
    read(root, "/gameServices/leaderboardId", leaderboardIdPattern);
    read(root, "/gameServices/achievementId", achievementIdPattern);
    read(root, "/adverts/gameId", advertsGameId);
    read(root, "/adverts/placements", advertPlacements);
    read(root, "/push/applicationId", pushApplicationId);
    read(root, "/push/coinPackProducts", coinPackProducts);
    read(root, "/push/removeAdsProduct", removeAdsProduct);
}

}  // namespace ember
