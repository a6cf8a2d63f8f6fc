#pragma once

namespace ember {

/// Adds every scene outside the battles to the world.
void registerFrontEnd();

// Their builders.
void buildSplashScene();
void buildLanguageScene();
void buildMenuScene();
void buildLevelScene();
void buildLoadScene();
void buildAdsShowScene();
void buildUpgradeScene();
void buildRateScene();
void buildRequestScene();

}  // namespace ember
