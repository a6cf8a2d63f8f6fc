/*
 * Registers the scenes outside the battles by pairing each name with its builder. The builders are
 * only handed to the world as function pointers; none of them runs here.
 */
#include "scenes/front/front_end.h"

#include "engine/scene/world.h"

namespace ember {

void registerFrontEnd() {
    const std::pair<const char*, void (*)()> scenes[] = {
        {"SplashScene", buildSplashScene},   {"LanguageScene", buildLanguageScene}, {"MenuScene", buildMenuScene},
        {"LevelScene", buildLevelScene},     {"LoadScene", buildLoadScene},         {"AdsShowScene", buildAdsShowScene},
        {"UpgradeScene", buildUpgradeScene}, {"RateScene", buildRateScene},         {"RequestScene", buildRequestScene},
    };
    for (const auto& [name, build] : scenes) world().addScene(name, {build});
}

}  // namespace ember
