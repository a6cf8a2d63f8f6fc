#pragma once

#include <string>
#include <string_view>

#include "core/data_manager.h"

namespace ember {

class Label;

/// What every scene outside a battle does: it waits for the data manager, fades in, and fades out to the next scene.
class FrontEndScene : public Component {
public:
    /// Used when this is the first scene of the program.
    Template DataManagerTemplate;
    Ref<DataManager> dataManager;
    /// The data manager's texts, once it is Started.
    const OrderedMap<std::string, std::string>* Dictionary_Lang = nullptr;
    Ref<Image> ImageBlackBackground;

protected:
    /// Goes on at once when the data manager is Started already.
    Routine awaitDataManager();
    /// Starts a scene's set-up at normal speed and reports the visit.
    void enter(const std::string& screenName, Routine setUp);

    const std::string& text(std::string_view key) const { return dataManager->languageText(key); }
    static bool wasBackKeyReleased();

    void fadeIn();
    /// Without a name it only fades.
    void fadeOutTo(std::string sceneName);
};

}  // namespace ember
