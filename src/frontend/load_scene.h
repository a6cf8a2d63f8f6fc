#pragma once

#include <memory>
#include <vector>

#include "frontend/front_end_scene.h"

namespace ember {

struct SceneLoad;

/// Shows a tip while the current level loads. Its percentage follows the clock, and waits short of the end for the
/// load.
class LoadScene : public FrontEndScene {
public:
    Ref<Label> labelInfo, labelLoading, labelPercent;
    /// Fills along with the percentage.
    Ref<Image> progressBar;
    /// The tips, from 0.
    OrderedMap<int, std::string> Dictionary_Description;
    /// The seconds that the percentage takes at least.
    float MinimumTimeLeftLoading = 3;
    /// How many different percentages are shown.
    int rndStepPercent = 0;

    void onStart() override;

private:
    Routine Init();
    void InitLang();
    Routine LoadGameScene();
    std::shared_ptr<SceneLoad> beginLoad();
    void showProgress(float progress) const;
};

// These have no behaviour.
struct LoadScene1 : Component {};
struct LoadSceneLanguage : Component {
    std::string csLOADING = "Loading...";
    std::vector<std::string> csDescription;
};

}  // namespace ember
