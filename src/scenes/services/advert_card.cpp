/*
 * Covers the screen with a poster that closes itself after a few seconds of real time and reports
 * how it ended. A popup's canvas carries the poster, a progress bar and a component that counts
 * the time. Running out and skipping both go through one method, which notes the outcome and
 * destroys the canvas; the answer is sent only from the component's destruction.
 */
#include "scenes/services/advert_card.h"

#include "engine/scene/scene.h"
#include "scenes/services/popup.h"
#include "scenes/skin.h"

namespace ember {
namespace {

class AdvertCard : public Component {
public:
    static constexpr float seconds = 5;

    AdvertCard(Adverts::Answer onEnd, Image& progress) : onEnd_(std::move(onEnd)), progress_(progress) {
        progress.fillAmount = 0;
    }

    void end(AdvertOutcome outcome) {
        outcome_ = outcome;
        object().destroy();
    }

    void onFrame() override {
        shownFor_ += gameTime().realDelta();
        // After 2 of the 5 seconds the bar is 0.4 full. The clamp holds it at 1 when the last
        // frame overshoots.
        progress_->fillAmount = clamp01(shownFor_ / seconds);
        if (shownFor_ >= seconds) end(AdvertOutcome::Finished);
    }

    void onDestroy() override { onEnd_(outcome_); }

private:
    Adverts::Answer onEnd_;
    Ref<Image> progress_;
    float shownFor_ = 0;
    // Stands until `end` changes it, so a card destroyed in another way, as with its scene,
    // reports a failure.
    AdvertOutcome outcome_ = AdvertOutcome::Failed;
};

void addPoster(Object& canvas, Sprite painting) {
    // Later children lie on top, so the painting goes first and the shade before the text it
    // backs.
    addRect(canvas, "Painting").add<Image>(std::move(painting)).fit = Image::Fit::Cover;
    skin::addImage(canvas, "Shade", skin::fromBottom(0, 340), "ui/shade");
    skin::addIcon(canvas, "Logo", Layout::at(anchor::top, {0, -70}, {720, 180}), "ui/logo");

    Object& tag = skin::addPlate(canvas, "Tag", Layout::at(anchor::topLeft, {20, -20}, {200, 44}), skin::Plate::Bar);
    skin::translate(skin::addLabel(tag, "Label", Layout::fill(Insets::sides(12, 4)), skin::note.sized(18)),
                    "LABEL_ADVERT");
    skin::translate(skin::addLabel(canvas, "Headline", skin::fromBottom(150, 56, 60), skin::heading.sized(42)),
                    "LABEL_ADVERT_HEADLINE");
    skin::translate(skin::addLabel(canvas, "Pitch", skin::fromBottom(106, 40, 60), skin::body.sized(24)),
                    "LABEL_ADVERT_PITCH");
}

}  // namespace

void showAdvertCard(Adverts::Answer onEnd) {
    // First, so that a missing file leaves no half-built card over the scene.
    Sprite painting = loadPicture("pictures/paintings/splash.jpg");
    Popup& popup = Popup::create("AdvertCard");
    Object& canvas = popup.object();
    addPoster(canvas, std::move(painting));
    Image& progress = skin::addProgressBar(canvas, "Progress", Layout::at(anchor::bottom, {0, 48}, {440, 16}));

    auto& card = canvas.add<AdvertCard>(std::move(onEnd), progress);
    // Replaces the popup's plain closing, which would report a failure. Set before the button is
    // made, because the button takes a copy.
    popup.onBack = [&card] { card.end(AdvertOutcome::Skipped); };
    const auto skip =
        skin::addButton(canvas, "Button_SkipAdvert", Layout::at(anchor::bottomRight, {-28, 28}, {190, 56}),
                        {.glyph = "icons/next"}, popup.onBack);
    skin::translate(*skip.caption, "LABEL_SKIP");
}

}  // namespace ember
