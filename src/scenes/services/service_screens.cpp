/*
 * Plugs the three service screens into the services as plain functions. Calling it again only sets
 * the same functions once more.
 */
#include "scenes/services/service_screens.h"

#include "scenes/services/achievements_view.h"
#include "scenes/services/advert_card.h"
#include "scenes/services/leaderboard_view.h"
#include "services/local_services.h"

namespace ember {

void attachServiceScreens(LocalServices& services) {
    services.adverts.presenter = showAdvertCard;
    services.gameServices.leaderboardPresenter = showLeaderboards;
    services.gameServices.achievementsPresenter = showAchievements;
}

}  // namespace ember
