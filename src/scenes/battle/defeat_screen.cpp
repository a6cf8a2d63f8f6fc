/*
 * Plays the verdict over a lost battle: the screen reddens and the word is stamped on while the
 * bars fade out, then the word rises and the dialogs fade in. The pose is worked out from the
 * progress alone, and a follower on the canvas starts it once the level says that the game is
 * over.
 */
#include "engine/render/animation.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/skin.h"

namespace ember {

void addDefeatScreen(const EngineLevel& level, Object& hud, Object& dialogs) {
    Object& canvas = *dialogs.parent();
    Image& redness = skin::addImage(canvas, "Redness", Layout::fill(), {}, Color::hex(0x56020a));
    // First among the canvas's children, so that it is drawn behind the rest of the interface.
    redness.object().setSiblingIndex(0);
    redness.setEnabled(false);

    // While it plays, this takes every press: one that was meant for the battle must not load or delete a wave.
    Image& guard = skin::addImage(canvas, "Defeat", Layout::fill(), {}, Color::clear());
    Object& screen = guard.object();
    Label& verdict = skin::addLabel(screen, "Label_Defeat", Layout::centred({1000, 80}), skin::heading.sized(58));
    skin::translate(verdict, "LABEL_DEFEAT");
    screen.setActive(false);

    const auto pose = [&guard, &redness, &verdict, &bars = hud.add<CanvasGroup>(),
                       &panels = dialogs.add<CanvasGroup>()](float progress) {
        // Of the 1.5 seconds, the stamp takes the first 0.45 and the rise the last 0.45; between
        // them the verdict stands still.
        const float stamped = easeOut(clamp01(progress / 0.3f));
        const float risen = easeInOut(clamp01((progress - 0.7f) / 0.3f));
        redness.setEnabled(true);
        redness.color.a = 0.72f * stamped;
        bars.alpha = 1 - stamped;
        verdict.color = lerp(skin::text, skin::bad, risen).withAlpha(stamped);
        verdict.object().setLocalScale(lerp(2.2f, lerp(1.4f, 1, risen), stamped));
        rectOf(verdict.object()).setAnchoredPosition({0, 298 * risen});
        panels.alpha = risen;
        guard.raycastTarget = progress < 1;
    };
    auto& animation = screen.add<Animation>(AnimationClip{.duration = 1.5f, .pose = pose});
    animation.realTime = true;

    follow(canvas, [&level, &screen, &animation, pose] {
        // The active screen also marks that the verdict has started, which keeps later calls from
        // restarting it.
        if (!level.isGameOver || screen.isActive()) return;
        screen.setActive(true);
        // Hides the dialogs at once, without waiting for the animation's first step.
        pose(0);
        animation.play();
    });
}

}  // namespace ember
