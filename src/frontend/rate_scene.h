#pragma once

#include "frontend/front_end_scene.h"
#include "frontend/support_mail.h"

namespace ember {

/// Asks what the player thinks of the game. Once it has been seen, no won level opens it again.
class RateScene : public FrontEndScene, public SupportMail {
public:
    Ref<Label> labelInfo1, LABEL_RATE_BUTTON_IMPROVEMENT, LABEL_RATE_BUTTON_QUESTIONS, LABEL_RATE_BUTTON_NO_THANKS,
        LABEL_RATE_BUTTON_I_LIKE_IT;

    void ButtonClick_I_LIKE_IT();
    void ButtonClick_QUESTIONS();
    void ButtonClick_NO_THANKS() { EndScene(); }
    /// Always leads to the level map.
    void ButtonClick_IMPROVEMENT();
    /// Back to the scene that opened this one.
    void EndScene();

    void onStart() override;
    void onFrame() override;

private:
    Routine Init();
    void InitLang();
};

}  // namespace ember
