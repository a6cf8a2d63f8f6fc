#include "scenes/saving_notice.h"

#include "core/texts.h"
#include "engine/format/format.h"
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

void showNotSavingNotice(const std::filesystem::path& file, const std::string& reason) {
    // The library's own words say why; a path too long to read is cut where it tells least. Marks from left to right
    // keep the slashes of a path, and the brackets of the reason, where they belong among words from right to left.
    const std::string message =
        fmt::format("{}\n\u200E{}\u200E\n\u200E({})\u200E", localized("LABEL_PROGRESS_NOT_SAVED"),
                    cutInTheMiddle(file.string(), 120), reason);
    constexpr int aboveEveryPopup = 1100;
    Object& canvas = createCanvas("Notice_NotSaving", aboveEveryPopup);
    canvas.keepAcrossScenes();
    canvas.add<NoticeTimer>();
    // A band at the top, which leaves the rest of the screen to play on. The digits of a path are no number of the
    // game.
    Object& plate = skin::addPlate(canvas, "Panel_NotSaving", Layout::at(anchor::top, {0, -14}, {1080, 150}));
    skin::addLabel(plate, "Label_NotSaving", Layout::fill({28, 20, 92, 20}),
                   skin::body.sized(20).aligned(Align::Start).wrapped().asWritten(), message);
    skin::addButton(plate, "Button_CloseNotSaving", Layout::at(anchor::right, {-22, 0}, {56, 56}),
                    {.glyph = "icons/close", .captionSize = 0, .sound = "sound/click_back"},
                    [&canvas] { canvas.destroy(); });
}

}  // namespace ember
