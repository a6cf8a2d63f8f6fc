/*
 * Builds the object trees of LoadScene and AdsShowScene and stores the controls that LoadScene
 * updates in its fields. Both builders add the scene component first and pass it to setStage,
 * which supplies the canvas for everything else. They share one spinner, whose endless animation
 * needs no help from the scene.
 */
#include "engine/render/animation.h"
#include "frontend/ads_show_scene.h"
#include "frontend/load_scene.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

/// The emblem in its turning ring, as a sign of life.
void addSpinner(Object& parent, const Layout& layout) {
    Object& spinner = addRect(parent, "Spinner", layout);
    const Ref<Object> ring = skin::addImage(spinner, "Ring", Layout::fill(), "ui/ring", skin::amber).object();
    skin::addIcon(spinner, "Emblem", Layout::between(Vec2(0.17f), Vec2(0.83f)), "ui/emblem");
    // A quarter of the clip gives -90, and its end at -360 looks the same as its start, so the
    // loop has no visible seam.
    const auto turn = [=](float progress) { ring->setLocalAngle(-360 * progress); };
    spinner.add<Animation>(AnimationClip{.duration = 3, .pose = turn, .loop = true}).play();
}

}  // namespace

void buildLoadScene() {
    auto& scene = createObject("LoadScene").add<LoadScene>();
    scene.MinimumTimeLeftLoading = 1;
    Object& canvas = setStage(scene);
    addPainting(canvas, "loading");
    addEmbers(canvas);

    Object& block = addRect(canvas, "Block", Layout{{0.5f, 0.18f}, {0.5f, 0.18f}, anchor::centre, {0, 0}, {940, 190}});
    Object& tip = skin::addPlate(block, "Tip", skin::fromTop(0, 116), skin::Plate::Bar);
    addSpinner(tip, Layout::at(anchor::left, {16, 0}, {92, 92}));
    scene.labelInfo = skin::addLabel(tip, "Label_Tip", Layout::fill({128, 10, 28, 10}),
                                     skin::body.sized(25).wrapped().aligned(Align::Start));
    // This label and the percentage share one strip, aligned to opposite ends, so long texts could
    // meet in the middle.
    scene.labelLoading =
        skin::addLabel(block, "Label_Loading", skin::fromBottom(24, 32, 6), skin::caption.aligned(Align::Left));
    scene.labelPercent =
        skin::addLabel(block, "Label_Percent", skin::fromBottom(24, 32, 6), skin::figure.aligned(Align::Right));
    scene.progressBar = skin::addProgressBar(block, "Progress", skin::fromBottom(0, 18));
}

void buildAdsShowScene() {
    auto& scene = createObject("AdsShowScene").add<AdsShowScene>();
    // setStage has to run before the cover is switched off below, since it is what fills
    // ImageBlackBackground.
    addSpinner(setStage(scene), Layout::centred({140, 140}));
    // This scene neither fades in nor out.
    scene.ImageBlackBackground->setEnabled(false);
}

}  // namespace ember
