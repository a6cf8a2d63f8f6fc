/*
 * Sets up the workbench scenes for the camera components, one build function or lambda per entry
 * of the returned list. Some components go on a prop or an empty rig, where their movement can be
 * watched from the bench's own camera; Ortho2dCamera and DrawRadius go on that camera itself.
 * Nothing is created until an entry's build is called with a bench.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/camera/fade_camera.h"
#include "level/camera/mouse_cameras.h"
#include "level/camera/ortho2d_camera.h"
#include "scenes/layers.h"
#include "scenes/workbench/bench.h"
#include "towers/visuals/draw_radius.h"

namespace ember {
namespace {

// An alphaStart of 1 begins with a covered view and fades in, 0 does the reverse. The value is
// captured by copy, since the builder runs after this function has returned.
Template fadeQuad(int alphaStart) {
    return {"Fade", [=](Object& quad) {
                // The fade turns its quad by a right angle about x, so the mesh starts out lying the other way.
                Mesh mesh = Mesh::square();
                // Lays the square flat and doubles it: a corner at (0.5, 0.5, 0) goes to (1, 0,
                // 1).
                for (Vec3& vertex : mesh.vertices) vertex = Vec3(vertex.x, 0, vertex.y) * 2.0f;
                quad.add<MeshFilter>().mesh = std::make_shared<Mesh>(std::move(mesh));
                auto& renderer = quad.add<MeshRenderer>();
                renderer.material = makeMaterial();
                renderer.sortingLayer = layer::worldCanvases;
                quad.add<FadeCamera>().alphaStart = alphaStart;
            }};
}

void buildFade(const Bench& bench) {
    bench.addProp("enemies/boss_citadel");
    instantiate(fadeQuad(1));
    bench.addAction("Fade in", [] { instantiate(fadeQuad(1)); });
    bench.addAction("Fade out", [] { instantiate(fadeQuad(0)); });
}

// The rig shows nothing itself, so the readout is what tells how it moves. Capturing rig by
// reference is sound after the return, as it names the scene's object and not a local one.
void buildStrategyCamera(const Bench& bench) {
    Object& rig = createObject("Rig");
    rig.setPosition3({0, 50, 0});
    rig.add<MouseRts>();
    bench.addReadout([&rig] {
        const Vec3 place = rig.position3();
        return fmt::format("x {:.1f}, z {:.1f}, height {:.1f}, pitch {:.0f}", place.x, place.z, place.y,
                           toEuler(rig.rotation()).x);
    });
}

void buildPixelCamera(const Bench& bench) {
    // Once a unit is a pixel wide, a prop at its usual scale would be a speck: one that is 2 units
    // wide fills 2 pixels, and 128 at a scale of 64.
    bench.addProp("enemies/boss_citadel").setLocalScale(64);
    bench.camera.object().add<Ortho2dCamera>().autoSetUniform = true;
}

}  // namespace

Exhibits cameraExhibits() {
    return {
        {"FadeCamera", "Fades a quad over the view in 20 frames", buildFade},
        {"CameraEffectMouse", "Tilts its object towards the mouse",
         [](const Bench& bench) {
             bench.addProp("enemies/boss_airship").add<CameraEffectMouse>().range = {50, 30};
         }},
        {"MouseRts", "Steers a rig with the screen's edges, the arrow keys, the middle button and the wheel",
         buildStrategyCamera},
        {"MoveCamera", "Moves its object the way the mouse goes while the button is held",
         [](const Bench& bench) { bench.addProp("enemies/tank_heavy").add<MoveCamera>().Velosity = 0.2f; }},
        {"Ortho2dCamera", "Keeps one unit of the world one pixel wide", buildPixelCamera},
        {"DrawRadius", "Draws a turning ring over the view",
         [](const Bench& bench) { bench.camera.object().add<DrawRadius>().mat = makeMaterial(); }},
    };
}

}  // namespace ember
