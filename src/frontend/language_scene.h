#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "frontend/front_end_scene.h"

namespace ember {

bool hasLanguage(const DataManager& data, std::string_view language);
/// Keeps the choice and loads that language's texts.
void chooseLanguage(DataManager& data, std::string_view language);

/// The choice of language. Both ways out lead through the splash.
class LanguageScene : public FrontEndScene {
public:
    Ref<ToggleGroup> Language_Group;
    Ref<Button> btnOK;
    /// Each toggle's object is named like its language's table.
    std::vector<Ref<Toggle>> ToggleList;
    OrderedMap<std::string, Ref<Toggle>> Dictionary_Toggle;
    /// The two names that are written from right to left, whatever the present language.
    Ref<Label> ArabFix, FarsiFix;

    void ButtonClick_OK();

    void onStart() override;
    void onFrame() override;

private:
    Routine Init();
};

}  // namespace ember
