/*
 * Builds what the tower kinds have in common: a model with mount and turret, the templates for
 * canvas and dust, the firing sound, fire points and looks that change in hell-fire. addTowerBody
 * comes first, as the other tower helpers attach to the TowerObject and gTower that it sets.
 * Changing looks rest on a small component that polls the tower's status each frame and calls back
 * when it differs from the last one seen.
 */
#include "scenes/battle/tower_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/camera/drag_object.h"
#include "level/effects/auto_effects.h"
#include "scenes/battle/weapon_parts.h"
#include "scenes/effects/explosions.h"
#include "scenes/effects/tower_effects.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "towers/visuals/button_collider.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {
namespace {

/// The footprint that the mounts and the runes are drawn for.
constexpr float drawnBaseRadius = 1.3f;
/// A canvas is laid out at about the size in pixels that it has on the screen.
constexpr float canvasUnitsPerWorldUnit = 20;

class ChangingLook : public Component {
public:
    ChangingLook(Tower& tower, std::function<void(bool)> show) : tower_(tower), show_(std::move(show)) {}

    void onFrame() override {
        const bool isHellFire = tower_->StatusHellFire == HELLFIRE_STATUS::FIRE;
        // The stored value is empty before the first frame, and an empty optional differs from
        // both true and false, so show_ runs once at the start whichever state holds. After that
        // it runs when the state flips.
        if (std::exchange(wasHellFire_, isHellFire) != isHellFire) show_(isHellFire);
    }

private:
    Ref<Tower> tower_;
    std::function<void(bool)> show_;
    std::optional<bool> wasHellFire_;
};

Image& addProgressRing(Object& canvas, std::string name, std::string_view sprite, float diameter, Color color) {
    // The diameter is in world units: 4.1 becomes 82 on the canvas, and the canvas's own scale of
    // 1/20 brings it back.
    const Layout layout = Layout::centred(Vec2(diameter * canvasUnitsPerWorldUnit));
    Image& ring = skin::addImage(canvas, std::move(name), layout, sprite, color);
    ring.fill = Image::Fill::Radial;
    return ring;
}

void buildCanvas(Object& object) {
    object.setLocalScale(1 / canvasUnitsPerWorldUnit);
    auto& canvas = object.add<CanvasTower>();
    canvas.progressHellFireStatus =
        addProgressRing(object, "HellFire", "marks/hellfire_ring", 4.1f, Color::hex(0xff9a30));
    canvas.progressUpgradeStatus = addProgressRing(object, "Upgrade", "marks/progress_ring", 3.9f, Color::white());
    canvas.progressHellFireTransform = rectOf(canvas.progressHellFireStatus->object());
    canvas.progressUpgradeTransform = rectOf(canvas.progressUpgradeStatus->object());
    canvas.labelUpgrade = skin::addLabel(object, "Percentage", Layout::centred({60, 24}), skin::caption.sized(17));
    // An outline, for the label lies on the bright turret.
    for (const Vec2 offset : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        canvas.labelUpgrade->object().add<Shadow>(1.2f * offset, Color::black().withAlpha(0.8f));
    canvas.labelDamageLog =
        skin::addLabel(object, "Damage", Layout::centred({110, 18}, {0, -36}), skin::figure.sized(13));

    Object& tapArea = addRect(object, "TapArea", Layout::centred(Vec2(54)));
    // Fully clear and without a sprite, the image is there to catch taps.
    tapArea.add<Image>(nullptr, Color::clear()).raycastTarget = true;
    canvas.buttonCollider = tapArea.add<ButtonCollider>();
    // The lookup is dereferenced directly, so an object named Map must be in the world before this
    // canvas is built.
    canvas.buttonCollider->mapSurface = world().findByName("Map")->get<DragObject>();
}

void buildSmoke(Object& object) {
    addBuildingSmoke(object);
    object.add<AutoDestroyObject>().duration = 2;
}

void addMount(Tower& tower) {
    for (const char* landscape : {"meadow", "desert", "snow", "coast", "ash"})
        tower.spriteMountList.push_back(loadSprite(fmt::format("towers/mount_{}", landscape)));
    // Mount, shadow and runes share this parent, so one scale fits them all to the footprint: a
    // base radius of 1.95 gives 1.5.
    Object& base = tower.TowerObject->addChild("Base");
    tower.spriteMountShadow = addShadow(base, "MountShadow", tower.spriteMountList.front(), layer::mountShadows);
    tower.spriteMount = addPart(base, "Mount", tower.spriteMountList.front(), layer::mounts);
    tower.gMountShadow = tower.spriteMountShadow->object();
    tower.gMount = tower.spriteMount->object();
    tower.MountOffsetShadow = 0.05f;
    tower.radarEffectRune = addRune(base);
    tower.radarEffectRuneSpin = addRuneSpin(base);
    // The footprint is the table's to say.
    addChangingLook(tower, [&tower, &base](bool) { base.setLocalScale(tower.baseRadius() / drawnBaseRadius); });
}

void addTurret(Tower& tower, std::vector<Sprite> turrets) {
    tower.spriteTowerList = std::move(turrets);
    // Requires at least one sprite. The reference points into the tower's own list, as the
    // argument has been moved from.
    const Sprite& first = tower.spriteTowerList.front();
    // Hung from the model and not from the turret, so the turret's rotation doesn't carry it
    // along.
    tower.spriteTowerShadow = addShadow(*tower.TowerObject, "TurretShadow", first, layer::towerShadows);
    tower.spriteTower = addPart(*tower.TowerObject, "Turret", first, layer::towers, 1);
    tower.gTowerShadow = tower.spriteTowerShadow->object();
    tower.gTower = tower.spriteTower->object();
    tower.OffsetShadow = 0.12f;
}

}  // namespace

void addTowerBody(Tower& tower, std::vector<Sprite> turrets) {
    tower.UnitType = UNIT_TYPE::TOWER;
    // Must be set before the next two calls, which hang their parts from it.
    tower.TowerObject = tower.object().addChild("Model");
    addMount(tower);
    addTurret(tower, std::move(turrets));
    tower.CanvasTowerTemplate = {"CanvasTower", buildCanvas};
    tower.EffectBuildingSmokeTemplate = {"BuildingSmoke", buildSmoke};
    tower.footprintMaterial = makeMaterial({.sprite = loadSprite("marks/line_footprint")});
}

void addFireSound(Tower& tower, std::string_view clip, float volume) {
    auto& sound = tower.TowerObject->add<AudioSource>(loadClip(clip), volume);
    sound.loop = true;
    tower.sndFire = sound;
    addChangingLook(tower, [&sound](bool isHellFire) { sound.pitch = isHellFire ? 1.25f : 1; });
}

std::vector<Ref<Object>> addFirePoints(Tower& tower, std::initializer_list<float> sideways, float forward) {
    std::vector<Ref<Object>> points;
    // Children of the turret, so they turn with it. Points keep the order given: offsets -0.55 and
    // 0.55 with forward 0.8 give (-0.55, 0.8), then (0.55, 0.8).
    for (const float x : sideways) points.emplace_back(tower.gTower->addChild("FirePoint", {x, forward}));
    return points;
}

Object& addFirePoint(Tower& tower, float forward) {
    // The list is temporary, but the object belongs to the turret, so the reference outlasts it.
    return *addFirePoints(tower, {0}, forward).front();
}

// Each call adds a further component, so several looks can react to the same tower.
void addChangingLook(Tower& tower, std::function<void(bool)> show) {
    // On the model, so that it goes together with the parts that it changes.
    tower.TowerObject->add<ChangingLook>(tower, std::move(show));
}

Template towerRingTemplate() {
    return {"Ring", [](Object& object) {
                auto& ring = object.add<LineRenderer>();
                ring.sortingLayer = layer::rings;
                ring.material = makeMaterial({.sprite = loadSprite("marks/line_range")});
            }};
}

}  // namespace ember
