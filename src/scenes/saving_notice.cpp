#include "scenes/saving_notice.h"

#include "engine/scene/scene.h"
#include "scenes/skin.h"

namespace ember {
namespace {

/// Closes its notice after a while of real time, so that a paused battle does not keep it.
struct NoticeTimer : Component {
    static constexpr float shownSeconds = 20;
    float left = shownSeconds;

    void onFrame() override {
        left -= gameTime().realDelta();
        if (left <= 0) object().destroy();
    }
};

}  // namespace

void showNotSavingNotice(const std::string& message) {
    constexpr int aboveEveryPopup = 1100;
    Object& canvas = createCanvas("Notice_NotSaving", aboveEveryPopup);
    canvas.keepAcrossScenes();
    canvas.add<NoticeTimer>();
    // A band at the top, which leaves the rest of the screen to play on.
    Object& plate = skin::addPlate(canvas, "Panel_NotSaving", Layout::at(anchor::top, {0, -14}, {1080, 150}));
    skin::addLabel(plate, "Label_NotSaving", Layout::fill({28, 20, 92, 20}),
                   skin::body.sized(20).aligned(Align::Start).wrapped(), message);
    skin::addButton(plate, "Button_CloseNotSaving", Layout::at(anchor::right, {-22, 0}, {56, 56}),
                    {.glyph = "icons/close", .captionSize = 0, .sound = "sound/click_back"},
                    [&canvas] { canvas.destroy(); });
}

}  // namespace ember
