#pragma once

#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "services/local/local_adverts.h"
#include "services/local/local_analytics.h"
#include "services/local/local_game_services.h"
#include "services/local/local_push.h"
#include "services/settings.h"

namespace ember {

/// The settings and the four services, all working in the player's profile. Make it after the `Platform`, and keep it
/// until the engine has shut down.
struct LocalServices {
    Settings settings{resources().text("settings.json")};
    LocalGameServices gameServices{folders().profile / settings.cloudFolder};
    LocalAdverts adverts{settings.advertPlacements};
    LocalAnalytics analytics{folders().profile / "analytics.jsonl"};
    LocalPush push{folders().profile / "push"};
};

}  // namespace ember
