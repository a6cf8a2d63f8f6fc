#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "strikes/engine_strike.h"

namespace ember {
namespace {

/// Whether the object shows whenever `bar` does.
bool showsWith(Object& object, Object& bar) {
    for (Object* each = &object; each != &bar; each = each->parent())
        if (!each->isActive()) return false;
    return true;
}

/// How far the bar's pictures reach beyond its rectangle at each side, in the interface's units. A picture that shows
/// only at times, as a strike's stock, counts all the time, so that the bars stand where they stood; one that lies
/// clear of the bar is none of its own, as a button not yet laid out or put away.
Rect drawnReach(Object& bar) {
    const RectTransform& rect = rectOf(bar);
    const Rect own = rect.worldBounds();
    Rect drawn = own;
    for (const Image* image : bar.findAllBelow<Image>())
        if (const Rect each = rectOf(image->object()).worldBounds();
            showsWith(image->object(), bar) && each.overlaps(own)) {
            drawn = {glm::min(drawn.min, each.min), glm::max(drawn.max, each.max)};
        }
    const Vec2 scale = rect.size().x > 0 && rect.size().y > 0 ? own.size() / rect.size() : Vec2(1);
    return {(drawn.min - own.min) / scale, (drawn.max - own.max) / scale};
}

/// The strips that tell what goes on, each while it says something.
std::vector<Object*> stripsShown(const EngineLevel& level) {
    std::vector<Object*> strips;
    for (const Ref<Label>& line : {level.label_Info_Wave, level.label_Info_Air, level.label_Info_Hint})
        if (Object& strip = *line->object().parent(); strip.get<Image>().isLive()) strips.push_back(&strip);
    return strips;
}

// Enemies are looked for every few frames: a fade that begins a moment late is not seen as late.
constexpr int framesBetweenLooks = 4;
/// How far a bar fades over an enemy, and how soon.
constexpr float faded = 0.25f;
constexpr float fadeSeconds = 0.2f;
/// Somewhat beyond the bar, in world units, as an enemy is larger than the point where it stands.
constexpr float enemyReach = 1;

}  // namespace

Rect drawnAt(Object& bar, const Layout& layout, Vec2 canvasSize) {
    const Rect place = bars::placeIn(layout, Rect::at({0, 0}, canvasSize));
    const Rect reach = drawnReach(bar);
    return {place.min + reach.min, place.max + reach.max};
}

std::vector<std::pair<Object*, Layout>> fixedBars(const EngineLevel& level) {
    Object& top = *level.Panel_Up;
    Object& bottom = *level.Panel_Down;
    Object& hud = *top.parent();
    return {{top.findChild("Clock"), bars::clock()},
            {top.findChild("Button_Options"), bars::optionsButton()},
            {hud.findChild("Button_HideMenu"), bars::hideButton()},
            {bottom.findChild("Button_Pause"), bars::pauseButton()},
            {bottom.findChild("Button_Speed"), bars::speedButton()},
            {bottom.findChild("Button_Wave"), bars::waveButton()},
            {bottom.findChild("Button_Shop"), bars::shopButton()}};
}

Object& movableBar(const EngineLevel& level, bars::Movable bar) {
    switch (bar) {
        case bars::Movable::StatusPlate: return *level.Panel_Up->findChild("Status");
        case bars::Movable::TowerBar: return *level.Panel_Down_Towers;
        case bars::Movable::StrikeBar: return *level.Panel_Strike;
        case bars::Movable::WaveInfo: return *level.label_Info_Wave->object().parent();
    }
    throw std::logic_error("No such bar");
}

std::vector<Rect> barsOnScreen(const EngineLevel& level, const bars::Arrangement& arrangement) {
    const RectTransform& hud = rectOf(*level.Panel_Up->parent());
    const Rect screen = hud.worldBounds();
    const Vec2 canvas = hud.size();
    const Vec2 scale = screen.size() / canvas;
    std::vector<Rect> places;
    const auto add = [&](Object& bar, const Layout& layout) {
        const Rect place = drawnAt(bar, layout, canvas);
        places.push_back({screen.min + place.min * scale, screen.min + place.max * scale});
    };
    for (const auto& [bar, layout] : fixedBars(level)) add(*bar, layout);
    for (const bars::Movable movable : bars::movables) {
        Object& bar = movableBar(level, movable);
        if (movable == bars::Movable::WaveInfo) continue;
        // The strike bar is as tall as its buttons make it, and it is not there without them.
        const int buttons = static_cast<int>(std::ranges::count_if(
            Managers::engineStrike->Dictionary_StrikeButtonList,
            [](const auto& item) { return item.second.btnData && !item.second.btnData->isLock; }));
        if (movable != bars::Movable::StrikeBar || buttons > 0)
            add(bar, bars::layoutOf(movable, arrangement[movable], buttons));
    }
    // The strips as wide as what they say.
    for (Object* strip : stripsShown(level)) add(*strip, rectOf(*strip).layout());
    return places;
}

void fadeBarsOverEnemies(EngineLevel& level, Object& hud) {
    struct Fading {
        Ref<Object> bar;
        CanvasGroup* group = nullptr;
        bool overAnEnemy = false;
    };
    std::vector<Fading> bars;
    for (const auto& [bar, layout] : fixedBars(level)) bars.push_back({*bar});
    for (const bars::Movable bar : bars::movables) bars.push_back({movableBar(level, bar)});
    bars.push_back({*level.label_Info_Hint->object().parent()});
    for (Fading& each : bars) {
        each.group = each.bar->find<CanvasGroup>();
        if (!each.group) each.group = &each.bar->add<CanvasGroup>();
    }
    follow(hud, [&level, bars = std::move(bars), frame = 0]() mutable {
        if (!level.isStarted() || !level.CameraMain) return;
        if (frame++ % framesBetweenLooks == 0) {
            const Camera& camera = *level.CameraMain;
            for (Fading& each : bars) {
                each.overAnEnemy = false;
                if (!each.bar->isActiveInHierarchy()) continue;
                const Rect pixels = rectOf(*each.bar).worldBounds();
                const Vec2 corner = camera.screenToWorld(pixels.min), other = camera.screenToWorld(pixels.max);
                const Rect world{glm::min(corner, other) - enemyReach, glm::max(corner, other) + enemyReach};
                for (const auto* enemies : {&level.TargetListGround, &level.TargetListAir, &level.TargetListSea})
                    each.overAnEnemy |= std::ranges::any_of(
                        *enemies, [&](const UnitEnemy* enemy) { return world.contains(enemy->VirtualPosition); });
            }
        }
        const float step = gameTime().realDelta() / fadeSeconds * (1 - faded);
        for (Fading& each : bars) {
            float& alpha = each.group->alpha;
            alpha = each.overAnEnemy ? std::max(faded, alpha - step) : std::min(1.0f, alpha + step);
        }
    });
}

}  // namespace ember
