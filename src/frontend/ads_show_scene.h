#pragma once

#include "frontend/front_end_scene.h"

namespace ember {

/// Shows the advert before a level, if one is due, and goes on to `DataManager::LoadGameSceneName` however that ends.
class AdsShowScene : public FrontEndScene {
public:
    /// Whether its window allows the advert now, and there is one to show.
    static bool isAdvertDue(DataManager& data);

    void onStart() override { enter("AdsShowScene", Init()); }

private:
    Routine Init();
    void showAdvert();
    void finish(ADS_RESULT result);
    void goOn() const;
};

}  // namespace ember
