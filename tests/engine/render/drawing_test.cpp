/*
 * Checks how sprites, lines, trails, lights, meshes and the overlay look by drawing small scenes
 * offscreen and reading pixels back. A test places objects in the world that Stage sets up, calls
 * shoot() to compose, draw and read back a frame, and then asks seenAt() for the colour at a point
 * of the world. Tests of sorting, culling or batching stop at compose() and look at vertices and
 * draw calls, with four vertices to a quad. The offscreen device stays the same for a whole test,
 * so what it keeps of one frame can serve the next.
 */
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/render/trail_renderer.h"
#include "engine/storage/resources.h"
#include "support/log_watch.h"
#include "support/print_pixel.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace ember {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255},
    blue{0, 0, 255, 255};

/// Red and green above, blue and white below.
Bitmap quarters() {
    Bitmap picture(32, 32);
    // Row 0 is the top row of a bitmap, while y grows upwards in the world. A sprite that came out
    // flipped or mirrored would therefore show a wrong colour in some quarter.
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x) picture.at(x, row) = row < 16 ? (x < 16 ? red : green) : (x < 16 ? blue : white);
    return picture;
}

Sprite spriteOf(Bitmap picture, Vec2 size) {
    // Each call makes a new texture, which the batching tests use to force a change of texture.
    // Copies of the returned sprite go on sharing that one.
    return Sprite({.texture = std::make_shared<Texture>(std::move(picture)), .size = size});
}

SpriteRenderer& addSquare(Vec2 position, Color color, int layer = 0, int order = 0) {
    // The component takes layer and order ahead of the colour, the other way round from this
    // helper.
    return createObject("Square", position).add<SpriteRenderer>(Sprite::white(), layer, order, color);
}

struct Drawing : Stage {
    void shoot() {
        // The device is made at the first shot and then kept. The test of the copied ground
        // depends on that, since it counts the draw calls of successive frames on one device.
        if (!graphics) graphics = makeOffscreenGraphics();
        graphics->draw(compose());
        shot = graphics->readBack();
    }

    Pixel seenAt(Vec2 point) const {
        const glm::ivec2 pixel = camera.worldToScreen(point);
        // Screen pixels count from the bottom and bitmap rows from the top, hence the flip: the
        // world's origin is pixel (100, 50) of the 200 by 100 window and lies in row 49. A point
        // on the right or top edge maps to x = 200 or y = 100, which is outside the shot, so ask
        // only for points within.
        return shot.at(pixel.x, shot.height() - 1 - pixel.y);
    }

    void ship(const std::string& name, const Bitmap& picture) {
        // Names may contain folders, and writing a file does not create them.
        std::filesystem::create_directories((folder / name).parent_path());
        picture.savePng(folder / name);
    }

    // Declared before the resources, because members are initialised in order and the next one
    // needs this path.
    TempFolder folder;
    Resources shipped{folder.path()};
    std::unique_ptr<Graphics> graphics;
    Bitmap shot;
};

TEST_F(Drawing, TheCameraMapsBetweenPixelsAndTheWorld) {
    camera.object().setPosition({3, -1});
    // The view is 20 by 10 units around (3, -1), so its lower left corner is (3 - 10, -1 - 5).
    EXPECT_EQ(camera.screenToWorld({0, 0}), Vec2(-7, -6));
    EXPECT_EQ(camera.worldToScreen({13, 4}), Vec2(200, 100));

    window.size = {300, 200};
    // Ten units now fill 200 pixels, so a unit is 20 pixels and the view is 15 units wide: the
    // right edge is 3 + 7.5 and the top is -1 + 5.
    EXPECT_EQ(camera.screenToWorld({300, 200}), Vec2(10.5f, 4)) << "the height seen stays the same";

    Camera& second = createObject("Second").add<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    second.object().destroy();
    // The frame lets the destruction take effect before the first camera is expected to be the
    // main one again.
    run(0.01f);
    EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(Drawing, LayerComesBeforeOrderAndOrderBeforeAge) {
    addSquare({0, 0}, Color::white()).object().destroy();
    // The blue channel carries the expected place in the drawing order. This square is made before
    // the others that remain, yet comes last, because layer 1 outranks its order of -5.
    addSquare({0, 0}, Color::hex(4), 1, -5);
    addSquare({0, 0}, Color::hex(2), 0, 7);
    addSquare({0, 0}, Color::hex(1), 0, 3);
    addSquare({0, 0}, Color::hex(3), 0, 7);
    run(0.01f);

    std::vector<int> drawn;
    // The corners of one square share a tint, so runs of equal values shrink to one entry. The
    // destroyed white square would show up here as 255.
    for (const Vertex& vertex : compose().vertices())
        if (drawn.empty() || drawn.back() != vertex.tint.b) drawn.push_back(vertex.tint.b);
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(Drawing, OnlyAVisibleChangeOfTextureEndsABatch) {
    const Sprite other = spriteOf(quarters(), {1, 1});
    addSquare({0, 0}, Color::white());
    // The view ends at x = 10, so this square is wholly outside and its other texture must not
    // count. The one at 10.4 further down still reaches into the window and is kept.
    addSquare({11, 0}, Color::white()).sprite = other;
    addSquare({0, 0}, Color::white().withAlpha(0)).sprite = other;
    // Light that adds and colour that covers share a batch, so a material that differs only in
    // this costs no draw call.
    addSquare({0, 0}, Color::white()).material = makeMaterial({.additive = 1});
    SpriteRenderer& hidden = addSquare({0, 0}, Color::white());
    hidden.sprite = other;
    hidden.setEnabled(false);
    addSquare({10.4f, 0}, Color::white(), 5);
    EXPECT_EQ(compose().drawCalls(), 1u);
    EXPECT_EQ(compose().vertices().size(), 3u * 4);

    hidden.setEnabled(true);
    // In drawing order the other texture now comes before the square at 10.4. That square touches
    // nothing of it and can still join the first batch, which makes two calls instead of three.
    EXPECT_EQ(compose().drawCalls(), 2u);
}

TEST_F(Drawing, ShapesShareBatchesOnlyWhereThatHidesNothing) {
    const Sprite label = spriteOf(Bitmap(1, 1, red), {0.5f, 0.5f});
    for (float x = -8; x <= 8; x += 2) {
        addSquare({x, 0}, Color::white());
        addSquare({x, 0}, Color::white()).sprite = label;
    }
    // Squares and labels alternate in age, so strict order would need 18 draw calls. No square
    // lies over the label of another, so all nine squares can go first and all nine labels after
    // them.
    EXPECT_EQ(compose().drawCalls(), 2u);

    // This square is younger than the label beneath it and must hide it. Moving it into the batch
    // of the other squares would leave the label on top, and (4, 0) would be red.
    addSquare({4, 0}, Color::hex(0x0000ff));
    shoot();
    EXPECT_EQ(graphics->drawCalls(), static_cast<int>(compose().drawCalls()));
    EXPECT_EQ(seenAt({8, 0}), red);
    EXPECT_EQ(seenAt({4, 0}), blue);
}

TEST_F(Drawing, AnAtlasSpriteStandsUprightOnItsPivotAndTurnsWithItsObject) {
    Bitmap page(64, 64);
    const Bitmap picture = quarters();
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x) page.at(8 + x, 4 + row) = picture.at(x, row);
    // This has to come before the JSON is written, since it also creates the atlas folder, which
    // the stream would not do.
    ship("atlas/test/page-0.png", page);
    std::ofstream(folder / "atlas/test.json") << R"({"pages": ["test/page-0.png"], "sprites": {"test/quarters":
        {"page": 0, "rect": [8, 4, 32, 32], "pivot": [0, 0], "pixelsPerUnit": 8}}})";

    Object& object = createObject("Sprite");
    object.add<SpriteRenderer>(loadSprite("test/quarters"));
    shoot();
    // 32 pixels at 8 to the unit make 4 units, and the pivot is the lower left corner, so the
    // sprite covers (0, 0) to (4, 4) and its upper left quarter holds (1, 3).
    EXPECT_EQ(seenAt({1, 3}), red);
    EXPECT_EQ(seenAt({3, 1}), white);
    EXPECT_EQ(seenAt({-1, 1}), black);

    object.setAngle(90);
    shoot();
    // A quarter turn anticlockwise takes (x, y) to (-y, x): the green at (3, 3) moves to (-3, 3)
    // and the blue at (1, 1) to (-1, 1).
    EXPECT_EQ(seenAt({-3, 3}), green);
    EXPECT_EQ(seenAt({-1, 1}), blue);

    // What is missing is named once, however often it is asked for, and a missing atlas by its file.
    for (int call = 0; call < 3; ++call)
        for (const char* name : {"test/absent", "ui/bar", "ui/glow"}) EXPECT_FALSE(loadSprite(name));
    // Nine failed lookups leave two lines: one for the sprite that its atlas lacks, and one for
    // the atlas file behind both names that begin with "ui/".
    EXPECT_THAT(logWatch().lines(),
                testing::ElementsAre(HasSubstr("There is no sprite \"test/absent\""),
                                     HasSubstr((folder / "atlas/ui.json").string() +
                                               " is missing, so that no sprite of \"ui/\" can be shown")));
}

TEST_F(Drawing, ASpriteSamplesTheCopyThatTheDriverWouldChooseForEachBlockOfItsPixels) {
    // Every pixel unlike its neighbours, so that each copy looks unlike the others.
    Bitmap page(128, 128);
    for (int row = 0; row < 128; ++row)
        for (int x = 0; x < 128; ++x)
            page.at(x, row) = {static_cast<std::uint8_t>((x * 97 + row * 31) % 256),
                               static_cast<std::uint8_t>((x * 13 + row * 151) % 256),
                               static_cast<std::uint8_t>(x * row % 256), 255};
    ship("atlas/test/page-0.png", page);
    std::ofstream(folder / "atlas/test.json") << R"({"pages": ["test/page-0.png"], "sprites": {"test/noise":
        {"page": 0, "rect": [4, 4, 120, 120], "pivot": [0.5, 0.5], "pixelsPerUnit": 40}}})";
    Object& object = createObject("Sprite");
    object.add<SpriteRenderer>(loadSprite("test/noise"));
    const auto drawnWith = [&](DrawList::Copies copies) {
        DrawList::copies = copies;
        shoot();
        // The setting is static and would outlive this test, so it goes back to Shape after each
        // shot.
        DrawList::copies = DrawList::Copies::Shape;
        return shot;
    };

    // From larger than the texture down to a tenth of it, straight, turned and stretched, in steps finer than those
    // between the copies.
    for (int step = 0; step < 150; ++step) {
        // The scale falls from 1.2 to about 0.13 in 75 steps. Halving it takes some 23 steps, so
        // sizes close to each switch between copies are tried as well.
        const float scale = 1.2f * std::pow(0.97f, static_cast<float>(step % 75));
        // The second half of the steps squeezes the height to 0.6 of the width, so the two axes
        // shrink the texture by different amounts.
        object.setLocalScale(step < 75 ? Vec3(scale) : Vec3(scale, 0.6f * scale, 1));
        object.setAngle(static_cast<float>(step * 17 % 90));
        const Bitmap chosen = drawnWith(DrawList::Copies::Shape), byDriver = drawnWith(DrawList::Copies::Driver);
        int largest = 0;
        for (std::size_t i = 0; i < chosen.pixels().size(); ++i) {
            const Pixel p = chosen.pixels()[i], q = byDriver.pixels()[i];
            // The worst channel of the worst pixel decides, because an average would hide a few
            // blocks taken from the wrong copy.
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        EXPECT_LE(largest, 2) << "at " << scale << " times its size, turned by " << object.angle();
    }
}

TEST_F(Drawing, AShapeAcrossTheWindowsEdgeLooksAsIfTheWindowWentOn) {
    Bitmap gradient(32, 32);
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x)
            gradient.at(x, row) = {static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * row), 90, 255};
    camera.background = Color::hex(0x204060);
    // Over the upper right corner, and over the left edge.
    for (const Vec2 position : {Vec2(9, 4), Vec2(-10, -1)}) {
        Object& object = createObject("Tile", position);
        // Drawn at 0.8 opacity over a coloured background, so that missing or doubled coverage
        // shows as well as a shifted gradient.
        object.add<SpriteRenderer>(spriteOf(gradient, {6, 6}), 0, 0, Color::hex(0xffc080, 0.8f));
        object.setAngle(30);
    }
    shoot();
    const Bitmap small = shot;

    // The same scale, with a margin of 50 pixels all round.
    window.size = {300, 200};
    // 200 pixels over 20 units is again ten pixels to the unit, so both shots can be compared
    // pixel by pixel.
    camera.orthographicSize = 10;
    shoot();
    int differing = 0;
    for (int row = 0; row < small.height(); ++row)
        for (int x = 0; x < small.width(); ++x) {
            // The larger window adds (300 - 200) / 2 = 50 columns and (200 - 100) / 2 = 50 rows on
            // each side, which is the offset between the two shots.
            const Pixel seen = small.at(x, row), whole = shot.at(x + 50, row + 50);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                differing += std::abs(seen.*channel - whole.*channel) > 2;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(Drawing, APictureIsSharedWhileHeldAndItsFaultsNameItsFile) {
    ship("map.png", quarters());
    Sprite picture = loadPicture("map.png", 16);
    // 32 pixels at 16 to the unit.
    EXPECT_EQ(picture->size, Vec2(2, 2));
    EXPECT_EQ(picture, loadPicture("map.png", 16));
    const std::weak_ptr texture = picture->texture;
    picture = nullptr;
    // The loader must not own what it hands out: once the last sprite is let go, the texture goes
    // too.
    EXPECT_TRUE(texture.expired());

    // The file ends after four bytes, so it exists but cannot be decoded, while the other name has
    // no file at all. Both errors must name the file.
    std::ofstream(folder / "cut.jpg") << "\xff\xd8\xff\xe0";
    for (const char* name : {"cut.jpg", "absent.png"})
        EXPECT_THAT([&] { loadPicture(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
}

TEST_F(Drawing, LeavingOutALayersClearPartsDoesNotChangeItsPicture) {
    Bitmap trees(800, 400);
    // A fixed seed gives the same trees in every run.
    Random random(1);
    for (int tree = 0; tree < 30; ++tree) {
        // The upper bounds are excluded, so a tree starts at (779, 379) at the furthest and its 20
        // by 20 pixels stay within the picture.
        const glm::ivec2 corner{random.range(0, 780), random.range(0, 380)};
        for (int i = 0; i < 20 * 20; ++i) trees.at(corner.x + i % 20, corner.y + i / 20) = green;
    }
    ship("trees.png", trees);
    createObject("Trees").add<SpriteRenderer>(loadPicture("trees.png", 37));

    // Nothing is known of the pixels until they have been drawn once.
    ASSERT_EQ(compose().vertices().size(), 4u);
    shoot();
    const Bitmap whole = shot;
    // The picture now goes out as more than ten quads around its trees instead of one, although
    // the object has not changed.
    ASSERT_GT(compose().vertices().size(), 4u * 10);
    shoot();
    EXPECT_TRUE(
        std::ranges::equal(shot.pixels(), whole.pixels(), [](Pixel a, Pixel b) { return std::abs(a.g - b.g) < 24; }));
}

TEST_F(Drawing, AGroundThatStaysTheSameIsCopiedIntoTheFramesThatFollowPixelForPixel) {
    Bitmap ground = quarters();
    // Scattered changes of green break up the flat quarters, so a copy shifted by a pixel would
    // not pass for the right one.
    for (int i = 0; i < 32 * 32; i += 7) ground.pixels()[i].g = static_cast<std::uint8_t>(i);
    createObject("Ground").add<SpriteRenderer>(spriteOf(std::move(ground), {20, 10}), -1);
    // Half transparent, so the ground under it shows through and must be right there too.
    SpriteRenderer& square = addSquare({0, 0}, Color::hex(0xffffff, 0.5f));
    const auto drawnAfresh = [&] {
        // A new device has kept nothing and must draw everything, which makes it the reference for
        // the copied frames.
        const auto device = makeOffscreenGraphics();
        device->draw(compose());
        return device->readBack();
    };

    // Drawn, drawn again and kept, then copied, which leaves the ground out of the draw calls; and copied while what
    // lies on it moves.
    const struct {
        Vec2 place;
        int drawCalls;
    } frames[]{{{0, 0}, 2}, {{0, 0}, 2}, {{0, 0}, 1}, {{3, 1}, 1}, {{-4, 2}, 1}};
    for (const auto& [place, drawCalls] : frames) {
        square.object().setPosition(place);
        shoot();
        EXPECT_EQ(graphics->drawCalls(), drawCalls) << place.x << ", " << place.y;
        EXPECT_TRUE(std::ranges::equal(shot.pixels(), drawnAfresh().pixels())) << place.x << ", " << place.y;
    }
    // A camera that moves shows other ground, which is kept in turn once the camera stands.
    camera.object().setPosition({1, 0});
    // The kept ground no longer fits the view, so the count starts again: two frames that draw it
    // and one that copies it.
    for (const int drawCalls : {2, 2, 1}) {
        shoot();
        EXPECT_EQ(graphics->drawCalls(), drawCalls);
        EXPECT_TRUE(std::ranges::equal(shot.pixels(), drawnAfresh().pixels()));
    }
}

TEST_F(Drawing, ColourCoversAndLightAdds) {
    camera.background = Color::hex(0x0000c8);
    addSquare({-2, 0}, Color::hex(0xff0000, 0.5f));
    addSquare({2, 0}, Color::hex(0xff0000, 0.5f)).material = makeMaterial({.additive = 1});
    createObject("Lamp", {6, 0}).add<Light>().color = Color::hex(0x00ff00);
    shoot();
    // Half opaque red leaves half of the background's blue, 200 / 2. The additive square beside it
    // keeps all 200 and adds 128 of red.
    EXPECT_NEAR(seenAt({-2, 0}).b, 100, 1);
    EXPECT_EQ(seenAt({2, 0}), (Pixel{128, 0, 200, 255}));
    // The lamp fades with distance, and like the additive square it takes nothing from the blue.
    EXPECT_GT(seenAt({6, 0}).g, seenAt({7.5f, 0}).g);
    EXPECT_EQ(seenAt({6, 0}).b, 200);
}

TEST_F(Drawing, ADynamicTextureShowsItsUpdatesInsideTheClipRectangle) {
    struct Clipped : SpriteRenderer {
        using SpriteRenderer::SpriteRenderer;
        void draw(DrawList& list, const View& view) override {
            // The rectangle is in window pixels from the bottom: 80 pixels up is y = 3 in the
            // world, so the sprite, which reaches y = 4, loses its top unit.
            list.pushClip({{0, 0}, {200, 80}});
            SpriteRenderer::draw(list, view);
            list.popClip();
        }
    };
    const Sprite sprite = spriteOf(quarters(), {8, 8});
    createObject("Clipped").add<Clipped>(sprite);
    shoot();
    // Updates are placed by column and row from the top left, so (16, 0) is the upper right
    // quarter. They come after a shot, when the texture has already been drawn with its old
    // pixels.
    sprite->texture->update(16, 0, Bitmap(16, 16, blue));
    sprite->texture->update(0, 16, Bitmap(16, 16, green));
    shoot();
    EXPECT_EQ(seenAt({2, 2}), blue);
    EXPECT_EQ(seenAt({-2, -3.5f}), green);
    EXPECT_EQ(seenAt({-2, 2}), red);
    EXPECT_EQ(seenAt({-2, 3.5f}), black);
}

TEST_F(Drawing, ALineRepeatsAndScrollsItsSprite) {
    auto& line = createObject("Line", {-8, 0}).add<LineRenderer>();
    line.material = makeMaterial({.sprite = spriteOf(quarters(), {1, 1})});
    // The repeated point makes a piece without length, which must not disturb the tiling after it.
    line.points = {{0, 0}, {5, 0}, {5, 0}, {16, 0}};
    line.setWidth(4);
    line.tileLength = 4;
    shoot();
    // This is 13 units along the line, or 3.25 tiles, so the left half of the sprite shows. 15
    // units are 3.75 tiles and show the right half.
    EXPECT_EQ(seenAt({5, 1}), red);
    EXPECT_EQ(seenAt({7, -1}), white);
    EXPECT_EQ(seenAt({7, 2.2f}), black);

    // Whole tiles make no difference, so -10.5 shifts the sprite by half its width: 3.25 becomes
    // -7.25, which is 0.75 of a tile and green.
    line.material->textureOffset.x = -10.5f;
    shoot();
    EXPECT_EQ(seenAt({5, 1}), green);

    line.object().setPosition({0, 0});
    line.setCircle(3, 60);
    line.setWidth(2);
    // Without a tile length the sprite is stretched once along the whole line.
    line.tileLength = 0;
    line.material->textureOffset.x = 0;
    shoot();
    // The ring covers radii 2 to 4. A quarter of the way round, its outer half shows the sprite's
    // upper left, and at three quarters the inner half shows the lower right.
    EXPECT_EQ(seenAt({3.5f, 0}), red) << "clockwise from the top, with the sprite's top outside";
    EXPECT_EQ(seenAt({-2.5f, 0}), white);
}

TEST_F(Drawing, ALineLeavesOutOnlyBendsTooSlightToSee) {
    auto& line = createObject("Line").add<LineRenderer>();
    const auto piecesThrough = [&](std::vector<Vec2> points) {
        line.points = std::move(points);
        // Each remaining piece is one quad of four vertices.
        return compose().vertices().size() / 4;
    };
    // A unit is ten pixels: a hundredth of one is a tenth of a pixel.
    EXPECT_EQ(piecesThrough({{-8, 0}, {-4, 0.01f}, {0, 0}, {4, -0.01f}, {8, 0}}), 1u);
    EXPECT_EQ(piecesThrough({{-8, 0}, {-4, 0.1f}, {0, 0}}), 2u) << "a bend of a pixel";
    // The last point lies on the line already drawn, so distance from it is not enough to decide:
    // dropping the turning point would lose half of the line.
    EXPECT_EQ(piecesThrough({{-8, 0}, {0, 0}, {-4, 0}}), 2u) << "a way back";
    // Each point lies close to the line between its neighbours, but not to the one between the ends.
    std::vector<Vec2> arc;
    // At radius 4, a single step strays less than a hundredth of a pixel from its chord, but all
    // 20 degrees bulge by 4 * (1 - cos 10°), about 0.06 units or 0.6 pixels.
    for (int step = 0; step <= 20; ++step) arc.push_back(directionOf(static_cast<float>(step)) * 4.0f);
    EXPECT_GT(piecesThrough(arc), 1u);
}

TEST_F(Drawing, ATrailFollowsItsObjectAndDiesAway) {
    Object& comet = createObject("Comet");
    auto& trail = comet.add<TrailRenderer>();
    // With full width and opaque white at its end, the trail shows plain white until a stretch is
    // gone, so exact colours can be compared.
    trail.endWidth = 1;
    trail.endColor = Color::white();
    for (const Vec2 place : {Vec2(0, 0), Vec2(4, 0), Vec2(4, 4)}) {
        comet.setPosition(place);
        run(0.2f);
    }
    shoot();
    // The second stretch is about 0.2 seconds old and still there, while the first is twice that
    // age and has vanished.
    EXPECT_EQ(seenAt({4, 2}), white);
    EXPECT_EQ(seenAt({2, 0}), black);
}

TEST_F(Drawing, ABrokenMeshIsReportedAndTheRestIsDrawn) {
    Object& shape = createObject("Shape");
    // There are three vertices, so index 3 in the second triangle points past them. The first
    // triangle is sound and must still be drawn.
    shape.add<MeshFilter>().mesh = std::make_shared<Mesh>(Mesh{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {0, 1, 2, 0, 1, 3}});
    shape.add<MeshRenderer>().material = makeMaterial({.color = Color::hex(0xff0000)});
    addSquare({-3, 0}, Color::white());
    shoot();
    // The error has to name the object, and the frame goes on to the square behind it.
    EXPECT_TRUE(logWatch().takeErrors("Shape"));
    EXPECT_EQ(seenAt({1, 1}), red);
    EXPECT_EQ(seenAt({3, 3}), black);
    EXPECT_EQ(seenAt({-3, 0}), white);
}

TEST_F(Drawing, APicturesPixelsAreReadFromTheBottomRowUp) {
    ship("grid.png", quarters());
    const std::vector<Pixel> pixels = Bitmap::load(folder / "grid.png").pixelsFromBottom();
    ASSERT_EQ(pixels.size(), 32u * 32);
    EXPECT_EQ(pixels[0], blue);
    EXPECT_EQ(pixels[31], white);
    // The last row of the result is the picture's top one, so its first pixel, at 32 * 31, is the
    // upper left corner.
    EXPECT_EQ(pixels[32 * 31], red);
    EXPECT_EQ(pixels[32 * 32 - 1], green);
}

TEST_F(Drawing, ImmediateLinesAndLabelsLastOneFrame) {
    window.size = {1280, 720};
    const Resources assets(bakedAssets());
    const Fonts fonts;
    // At 72 pixels to the unit, 1/144 is half a pixel, which puts the line through the middle of
    // the row that seenAt() reads for y = 0.
    overlay().line({-10, 1.0f / 144}, {10, 1.0f / 144}, Color::hex(0xff0000));
    overlay().label("FPS 60");
    overlay().label("Wave 3");
    shoot();
    EXPECT_EQ(seenAt({0, 0}), red);
    EXPECT_EQ(seenAt({0, 0.1f}), black);
    const auto litIn = [&](int top, int bottom) {
        int lit = 0;
        for (int row = top; row < bottom; ++row)
            for (int x = 0; x < 200; ++x) lit += shot.at(x, row) == white;
        return lit;
    };
    EXPECT_GT(litIn(0, 30), 20) << "the first label in the upper left corner";
    EXPECT_GT(litIn(30, 60), 20) << "the second under it";

    // A new frame empties the overlay. Nothing else is in the scene, so no draw call remains.
    run(0.01f);
    EXPECT_EQ(compose().drawCalls(), 0u);
}

TEST_F(Drawing, TheOverlayLastsOneFrameAndGizmosNeedASelection) {
    // The corners are fractions of the window, so this is its upper right quarter, from (0, 0) to
    // (10, 5) in the world.
    overlay().viewportQuad(cornersOf(Rect{{0.5f, 0.5f}, {1, 1}}), Color::hex(0x00ff00));
    overlay().gizmoLine(camera.object(), {-9, -2}, {9, -2}, Color::white());
    // Selection counts when a gizmo is asked for, not when it is drawn: the camera is selected by
    // the time of the shot, yet the line asked for before stays away.
    overlay().selected = camera.object();
    overlay().gizmoLine(camera.object(), {-9, -4}, {9, -4}, Color::white());
    shoot();
    EXPECT_EQ(seenAt({5, 2}), green);
    EXPECT_EQ(seenAt({0, -2}), black);
    EXPECT_EQ(seenAt({0, -4}), white);

    run(0.01f);
    EXPECT_EQ(compose().drawCalls(), 0u);
}

}  // namespace
}  // namespace ember
