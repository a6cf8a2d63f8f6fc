#pragma once

#include "engine/ui/controls.h"
#include "frontend/front_end_scene.h"

namespace ember {

class Scrollbar;

/// The questionnaire: gender and year of birth, for analytics. No other scene leads here.
class RequestScene : public FrontEndScene {
public:
    Ref<Label> LabelDesc, LabelGenderDesc, LabelMale, LabelFemale, LabelUnknown, LabelInfo;
    Ref<Toggle> Gender_Female, Gender_Male, Gender_Unknown;
    Ref<ToggleGroup> Gender_Group;
    /// Carries a `SelectedButtonBirthYear`.
    Template TemplateBirthYearButton;
    /// Four buttons a row, and rows 70 apart.
    Ref<Object> ContentBirthYearButtons;
    Ref<Scrollbar> ScrollbarBirthYearButtons;

    /// Keeps only the answers that analytics accepts.
    void ButtonClick_OK();

    void onStart() override { startRoutine(Init()); }

private:
    Routine Init();
    void InitLang();
    void listYears();
};

/// A button whose object is named after its year. All but the chosen one are dimmed.
class SelectedButtonBirthYear : public Component, public SelectHandler {
public:
    static inline Ref<Button> btnPrev;
    /// 0 until one is chosen.
    static inline int BirthYear = 0;

    Ref<Button> btn;
    Ref<Label> txt;

    void onStart() override;
    void onSelect() override;
};

}  // namespace ember
