#include "scenes/battle/level_map.h"

#include "core/data_level.h"
#include "core/data_manager.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "level/camera/camera_effect_snake.h"
#include "level/camera/drag_object.h"
#include "level/camera/drag_object_zoom.h"
#include "level/camera/map_view.h"
#include "level/engine_level.h"
#include "scenes/battle/follow.h"
#include "scenes/effects/weather.h"
#include "scenes/layers.h"

namespace ember {
namespace {

SpriteRenderer& addStretched(Object& parent, std::string name, const Sprite& sprite, const Rect& area, int layer) {
    Object& object = parent.addChild(std::move(name), area.centre());
    object.setLocalScale({area.size() / sprite->size, 1});
    return object.add<SpriteRenderer>(sprite, layer);
}

SpriteRenderer& addLayer(Object& parent, std::string name, const LevelPlan::Layer& plan, int layer) {
    return addStretched(parent, std::move(name), loadPicture(plan.picture), plan.area, layer);
}

/// The still water is part of the ground; this is its glints, which sway. They keep 0.4 units from every shore.
SpriteRenderer& addWater(Object& parent, const LevelPlan::Layer& plan) {
    SpriteRenderer& water = addLayer(parent, "Water", plan, layer::water);
    water.material = makeMaterial();
    const auto sway = [material = water.material, size = plan.area.size()](float progress) {
        const float turn = 2 * pi * progress;
        material->textureOffset = Vec2(0.3f * std::sin(9 * turn), 0.2f * std::sin(13 * turn + 1)) / size;
        material->color.a = 0.8f + 0.2f * std::sin(21 * turn);
    };
    water.object().add<Animator>().addLoop({.duration = 63, .pose = sway});
    return water;
}

/// Shows where towers can stand, for as long as one is being dragged.
Object& addGridOverlay(Object& parent, const LevelPlan::Layer& plan) {
    constexpr float fadeSeconds = 0.15f;
    SpriteRenderer& grid = addLayer(parent, "Grid", plan, layer::grid);
    grid.color.a = 0;
    follow(grid.object(), [&grid] {
        const float step = gameTime().realDelta() / fadeSeconds;
        grid.color.a = clamp01(grid.color.a + (isPlacingTower() ? step : -step));
        grid.setEnabled(grid.color.a > 0);
    });
    return grid.object();
}

/// Covers what lies beside the map, for the view that may be wider than it. `side` is -1 or 1.
Object& addSideBar(Object& parent, std::string name, Vec2 mapSize, float side) {
    const Rect area = Rect::around({side * mapSize.x, 0}, mapSize * Vec2(1, 1.1f));
    SpriteRenderer& bar = addStretched(parent, std::move(name), Sprite::white(), area, layer::aiming);
    bar.color = Color::black();
    bar.object().setActive(false);
    return bar.object();
}

void addCamera(const LevelPlan& plan, EngineLevel& level) {
    Object& object = createObject("Main Camera");
    object.tag = "MainCamera";
    object.setPosition3({plan.cameraPosition, -10});
    auto& camera = object.add<Camera>();
    camera.orthographicSize = plan.cameraSize;
    level.CameraMain = camera;

    // The window can take any shape at any time, and a saved view may come from another; the opening chooses again
    // at each new shape. A view wider than the map is narrowed unless the player allows it.
    follow(object, [&camera, &level, mapSize = plan.size] {
        if (!level.isStarted()) return;
        if (!userData().MaxScale)
            camera.orthographicSize = std::min(camera.orthographicSize, mapSize.x / 2 / camera.aspect());
        moveOverMap(camera, mapSize, camera.object().position());
    });

    if (plan.cameraEffect == LevelPlan::CameraEffect::None) return;
    level.cameraEffectSnake = object.add<CameraEffectSnake>();
    level.cameraEffectSnake->gfxEffectSlowMode = plan.cameraEffect == LevelPlan::CameraEffect::ShakeOrSlow;
}

/// Lies under everything else that takes the pointer, and reaches over the side bars.
void addSurface(Vec2 mapSize) {
    Object& canvas = createObject("CanvasSurface");
    canvas.add<Canvas>(Canvas::Space::World).sortingLayer = layer::ground;
    Object& surface = addRect(canvas, "Map", Layout::centred(mapSize * 3.0f));
    surface.add<Image>(nullptr, Color::clear()).raycastTarget = true;
    surface.add<DragObject>();
    surface.add<DragObjectZoom>();
}

}  // namespace

void addMap(const LevelPlan& plan, DataLevel& data, EngineLevel& level) {
    Object& landscape = createObject("Landscape");
    addLayer(landscape, "Ground", plan.ground, layer::ground);
    if (plan.water) data.SpriteWater = addWater(landscape, *plan.water);
    data.SpriteDefault = makeMaterial();
    data.SpriteTrees = addLayer(landscape, "Trees", plan.trees, layer::trees);
    data.SpriteGrid = addGridOverlay(landscape, plan.grid);
    data.LeavesObjectsList.emplace_back(addWeather(landscape, plan.weather, plan.size));
    level.LineBlackLeft = addSideBar(landscape, "LineBlackLeft", plan.size, -1);
    level.LineBlackRight = addSideBar(landscape, "LineBlackRight", plan.size, 1);

    addCamera(plan, level);
    addSurface(plan.size);
}

}  // namespace ember
