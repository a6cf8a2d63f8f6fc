/*
 * Supplies the parts that the front end's scenes are assembled from. A scene calls setStage first,
 * because it yields the canvas that the other helpers build on. Those add their objects to a given
 * parent and, where the caller has something left to fill in or adjust, return that piece.
 */
#include "scenes/front/stage.h"

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "scenes/data_manager_template.h"

namespace ember {

Object& setStage(FrontEndScene& scene) {
    createObject("Main Camera").add<Camera>();
    scene.DataManagerTemplate = dataManagerTemplate();
    // The cover lives on a canvas of its own, apart from the one that is returned and filled by
    // the scene.
    scene.ImageBlackBackground = skin::addFade(createCanvas("Cover", 1));
    return createCanvas("Canvas");
}

Image& addPainting(Object& parent, std::string_view name) {
    auto& painting =
        addRect(parent, "Painting").add<Image>(loadPicture(fmt::format("pictures/paintings/{}.jpg", name)));
    painting.fit = Image::Fit::Cover;
    return painting;
}

void addShade(Object& canvas, float height, float darkness) {
    skin::addImage(canvas, "Shade", skin::fromBottom(0, height), "ui/shade", Color::white().withAlpha(darkness));
}

void addEmbers(Object& canvas) {
    constexpr int count = 36;
    Object& layer = addRect(canvas, "Embers");
    auto& animator = layer.add<Animator>();
    Random random(count);
    for (int i = 0; i < count; ++i) {
        const float size = random.range(6.0f, 16.0f);
        const Ref<Image> spark = skin::addImage(layer, "Ember", Layout::centred(Vec2(size)), "ui/glow", Color::clear());
        // Places are fractions of the layer, not units. A spark starts in the lowest 35 percent
        // and climbs by at most 65, so it never passes the top edge.
        const Vec2 start{random.range(-0.1f, 1.0f), random.range(0.0f, 0.35f)};
        const Vec2 way{random.range(0.04f, 0.2f), random.range(0.3f, 0.65f)};
        const float phase = random.value();
        const auto pose = [=](float progress) {
            // The phase spreads the sparks over their paths from the first frame: a progress of
            // 0.8 with a phase of 0.5 gives an age of 0.3.
            const float age = std::fmod(progress + phase, 1.0f);
            const Vec2 place = start + way * age + Vec2(0.008f * std::sin(age * 14 + size), 0);
            rectOf(spark->object()).setAnchors(place, place);
            // The sine is zero at both ends of a spark's life, which hides the jump from the end
            // of its path back to the start.
            spark->color = lerp(Color::hex(0xffdf8a), Color::hex(0xff6a1c), age).withAlpha(std::sin(age * pi));
        };
        animator.addLoop({.duration = random.range(5.0f, 11.0f), .pose = pose});
    }
}

Object& addDialog(Object& parent, std::string name, Vec2 size) {
    Object& dialog = addRect(parent, std::move(name), Layout::centred(size, {0, -8}));
    // Negative insets let the shadow reach past the dialog, furthest at the bottom.
    skin::addImage(dialog, "Shadow", Layout::fill({-36, -46, -36, -28}), "ui/shadow");
    skin::addPlate(dialog, "Plate", Layout::fill());
    return dialog;
}

Header addHeader(Object& canvas, std::string titleKey, std::function<void()> onBack) {
    // The band is pushed 12 beyond the top and sides of the canvas, so 76 of its 88 units are
    // visible. The insets of "Inside" make up for this and leave 16 at either side.
    Object& band = skin::addPlate(canvas, "Header", skin::fromTop(-12, 88, -12), skin::Plate::Bar);
    Object& inside = addRect(band, "Inside", Layout::fill({28, 2, 28, 12}));
    const auto back = skin::addButton(inside, "Button_Back", Layout::at(anchor::left, {0, 0}, {176, 54}),
                                      {.glyph = "icons/back", .sound = "sound/click_back"}, std::move(onBack));
    Label& title = skin::addTitle(inside, 420);
    // The title stands in a parent of its own, and that parent has to be moved to centre it in the
    // band.
    rectOf(*title.object().parent()).setLayout(Layout::centred({420, 56}));
    skin::translate(title, std::move(titleKey));
    // The inner rectangle is returned as the band, so whatever a caller adds at the right keeps
    // the margins.
    return {inside, *back.caption};
}

Label& addStarCount(Object& parent, const Layout& layout) {
    Object& well = skin::addPlate(parent, "Stars", layout, skin::Plate::Well);
    skin::addIcon(well, "Star", Layout::at(anchor::left, {10, 0}, {36, 36}), "icons/star");
    return skin::addLabel(well, "Label_Stars", Layout::fill({48, 0, 10, 0}), skin::figure.sized(28));
}

// Leaves the start to the caller, which sets playOnEnable on the returned source.
AudioSource& addMusic(std::string_view clip) {
    Object& object = createObject("Music");
    object.tag = "AudioSourceMusic";
    auto& source = object.add<AudioSource>(loadClip(clip));
    source.group = MixerGroup::Music;
    source.loop = true;
    return source;
}

}  // namespace ember
