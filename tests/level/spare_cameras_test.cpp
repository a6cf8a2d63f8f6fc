/*
 * Each test puts one camera component on a bare object in a test engine, without a level, and
 * feeds it frames, mouse input or a new window size. The results are read from the object's
 * transform, its camera or its material.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "level/camera/fade_camera.h"
#include "level/camera/mouse_cameras.h"
#include "level/camera/ortho2d_camera.h"
#include "support/test_engine.h"

namespace ember {
namespace {

TEST(FadeCamera, FadesItsSharedMaterialInTwentyFramesAndGoes) {
    for (const int alphaStart : {0, 1, 2}) {
        TestEngine game;
        Object& camera = createObject("Camera");
        camera.tag = "MainCamera";
        const auto material = makeMaterial();
        const Ref<Object> quad = instantiate({"Fade", [&](Object& root) {
                                                  root.add<MeshRenderer>().material = material;
                                                  root.add<FadeCamera>().alphaStart = alphaStart;
                                              }});
        // The quad was made without a parent and attaches itself to the object tagged MainCamera,
        // so that object has to exist first.
        EXPECT_EQ(quad->parent(), &camera);

        game.frames(10);
        // Alpha moves by 1/20 a frame: ten frames lead from 0 up to 0.5 and from 1 down to 0.5. A
        // start of 2 does not fade and stays at 2.
        EXPECT_NEAR(material->color.a, alphaStart == 2 ? 2 : 0.5f, 1e-4f);
        game.frames(10);
        EXPECT_TRUE(quad);
        // After twenty frames the quad still exists; the frame after that removes it and the Ref
        // turns null, except with a start of 2.
        game.frame();
        EXPECT_EQ(quad != nullptr, alphaStart == 2);
    }
}

TEST(CameraEffectMouse, TiltsTowardsTheMouseUpToItsRange) {
    TestEngine game;
    Object& card = createObject("Card");
    card.add<CameraEffectMouse>();
    // This point lies far to the right, so the tilt has to stop at its limits of 3 and 5 degrees.
    game.moveTo({5000, 0});
    game.wait(3);
    EXPECT_NEAR(toEuler(card.localRotation()).x, 3, 0.01f);
    EXPECT_NEAR(toEuler(card.localRotation()).y, 5, 0.01f);
}

TEST(MouseRts, PansAtTheScreensEdgeUntilTheAreaEndsAndZoomsByTheWheel) {
    TestEngine game;
    // The mouse rests away from the edges first, or panning would mix with the zoom measured
    // below.
    game.moveTo({640, 360});
    Object& camera = createObject("Camera");
    camera.setPosition3({90, 40, 0});
    camera.add<MouseRts>();

    game.turnWheel({640, 360}, 1);
    EXPECT_NEAR(camera.position3().y, 38.75f, 1e-3f);
    EXPECT_NEAR(toEuler(camera.rotation()).x, 25, 0.01f);

    game.moveTo({1270, 5});
    game.wait(1);
    // From 90, x stops after 10 units at the area's end, while z gets to about -25 in the same
    // second.
    EXPECT_NEAR(camera.position3().x, 100, 0.5f);
    EXPECT_NEAR(camera.position3().z, -25, 1);
}

TEST(MoveCamera, FollowsTheMouseOnlyWhileItIsHeld) {
    TestEngine game;
    Object& camera = createObject("Camera");
    camera.add<MoveCamera>().Velosity = 1;
    game.moveTo({50, 50});
    game.press({100, 100});
    EXPECT_EQ(camera.position(), Vec2(0));
    game.moveTo({100, 300});
    game.release();
    // A new press far away starts a new drag and must not count as movement. Just the 200 pixels
    // dragged before it moved the camera, by one unit.
    game.press({500, 500});
    EXPECT_EQ(camera.position(), Vec2(0, 1));
}

TEST(Ortho2dCamera, FollowsTheWindowOnlyWhenAskedTo) {
    TestEngine game;
    auto& camera = createObject("Camera").add<Camera>();
    auto& exact = camera.object().add<Ortho2dCamera>();
    game.resize({800, 601});
    game.frame();
    EXPECT_EQ(camera.orthographicSize, 360);
    exact.autoSetUniform = true;
    game.frame();
    // Half of 601 is 300.5, and the odd pixel is dropped.
    EXPECT_EQ(camera.orthographicSize, 300);
}

}  // namespace
}  // namespace ember
