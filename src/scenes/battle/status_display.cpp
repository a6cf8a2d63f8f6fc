/*
 * Builds what tells the player how the battle stands: the status plate, clock, message strips,
 * pause notice, frame rates and tester lamps. addStatusDisplay creates the widgets and stores them
 * in EngineLevel, and small followers then read the level and adjust strips, colours and
 * visibility. The order of calls matters: the wave and hint labels must be stored before
 * markBuildHints and addPauseNotice, which dereference them at once, just as alarmAtLostLives
 * needs label_Health.
 */
#include <cmath>
#include <numbers>

#include "engine/render/animation.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/skin.h"

namespace ember {
namespace {

using namespace skin;

/// The heart leaps and the lives flash red whenever one is lost.
void alarmAtLostLives(const EngineLevel& level, Object& heart) {
    // At progress 0 the heart is 1.6 times its size and the number fully red; at 1 both are back
    // to normal. Squaring the progress makes the red linger: halfway through, the colour has gone
    // only a quarter of the way back.
    const auto leap = [&heart, &lives = *level.label_Health](float progress) {
        heart.setLocalScale(lerp(1.6f, 1, easeOut(progress)));
        lives.color = lerp(bad, text, progress * progress);
    };
    auto& alarm = heart.add<Animation>(AnimationClip{.duration = 0.7f, .pose = leap});
    alarm.realTime = true;
    // std::exchange stores the new total and yields the former one. If HealthSpent goes from 2 to
    // 3, 2 < 3 plays the alarm once, and the next run compares 3 with 3. The exchange stands
    // before isStarted() so that it happens in any case: lives spent before the start are taken in
    // silently and set off no late alarm. A total that falls is taken in the same way.
    follow(heart, [&level, &alarm, spent = 0]() mutable {
        if (std::exchange(spent, level.HealthSpent) < level.HealthSpent && level.isStarted()) alarm.play();
    });
}

void addStatusBar(EngineLevel& level, Object& topBar) {
    Object& plate = addPlate(topBar, "Status", bars::layoutOf(bars::Movable::StatusPlate), Plate::Bar);
    Object& line = addRect(plate, "Line", Layout::fill({16, 4, 18, 12}));
    // The pivot is the centre, unlike that of the labels beside it, so that the heart grows about
    // its middle when it leaps. Centred at 14 and 28 wide, it spans 0 to 28, clear of the label at
    // 36.
    Image& heart =
        addIcon(line, "Heart", {anchor::left, anchor::left, anchor::centre, {14, 0}, {28, 28}}, "icons/lives");
    level.label_Health =
        addLabel(line, "Label_Health", Layout::at(anchor::left, {36, 0}, {138, 36}), caption.aligned(Align::Left));
    level.label_Money = addLabel(line, "Label_Money", Layout::centred({130, 36}), figure.sized(26));
    level.label_Wave =
        addLabel(line, "Label_Wave", Layout::at(anchor::right, {0, 0}, {172, 36}), caption.aligned(Align::Right));
    alarmAtLostLives(level, heart.object());
}

/// A message on a dark strip that is there only while it has something to say.
Label& addInfoLine(Object& hud, std::string name, const Layout& place, const LabelStyle& style) {
    // The strip's name must be built before the next line moves name away.
    Image& strip = addImage(hud, name + "Strip", place, "ui/tag");
    Label& label = addLabel(strip.object(), std::move(name), Layout::centred(bars::infoRoom), style);
    // The strip is as wide as its text plus the padding, measured anew on each run because the
    // text changes. Only the Image is switched off, so the strip's object stays active, and with
    // it the label inside.
    follow(strip.object(), [&strip, &label] {
        strip.setEnabled(label.object().isActive() && !label.text.empty());
        if (strip.isEnabled())
            rectOf(strip.object()).setSizeDelta({label.layout().extent.x + bars::infoPadding, bars::infoRoom.y});
    });
    return label;
}

/// Each time the build hint is asked for again, the line that says it swells for a moment.
void markBuildHints(const EngineLevel& level, Object& hud) {
    const auto swell = [](Label& line) {
        Object& strip = *line.object().parent();
        auto& animation = strip.add<Animation>(
            AnimationClip{.duration = 0.45f, .pose = [&strip](float progress) {
                              // Half a sine wave: the scale is 1 at the start, 1.18 in the middle
                              // and 1 again at the end, so the strip is left at its usual size.
                              strip.setLocalScale(1 + 0.18f * std::sin(std::numbers::pi_v<float> * progress));
                          }});
        animation.realTime = true;
        return Ref(animation);
    };
    // Both animations are added here, once, when the captures are initialised. Starting marked at
    // the present value keeps hints from before this call from setting off a swell.
    follow(hud, [&level, wave = swell(*level.label_Info_Wave), hint = swell(*level.label_Info_Hint),
                 marked = level.buildHintsShown]() mutable {
        // The comparison is of buildHintsShown and not of the text, so the same hint asked for
        // twice swells twice. With no hint text, it is the wave's strip that swells.
        if (std::exchange(marked, level.buildHintsShown) == level.buildHintsShown) return;
        (level.label_Info_Hint->text.empty() ? wave : hint)->play();
    });
    // The hint stands where the wave's strip stands, and says more than what that may be saying at the time.
    follow(hud, [&level] { level.label_Info_Wave->setEnabled(level.label_Info_Hint->text.empty()); });
}

/// A loaded wave begins paused, which the pause button alone would say too quietly. It stands above the tower bar, and
/// above the wave's strip when that stands there too.
void addPauseNotice(const EngineLevel& level, Object& hud) {
    constexpr float aboveTheTowerBar = 106;
    Object& notice =
        addImage(hud, "Paused", Layout::at(anchor::bottom, {0, aboveTheTowerBar}, {190, 38}), "ui/tag").object();
    addIcon(notice, "Glyph", Layout::at(anchor::left, {14, 0}, {22, 22}), "icons/pause", amber);
    translate(addLabel(notice, "Label", Layout::fill({40, 2, 16, 2}), figure), "LABEL_PAUSED");
    // The follower belongs to the HUD and not to the notice, which it makes inactive itself. The
    // strip's layout is read on each run, so the notice follows when the strip is moved.
    follow(hud, [&level, &notice, &waveInfo = rectOf(*level.label_Info_Wave->object().parent())] {
        notice.setActive(level.isStarted() && level.isPause && !level.isOptions && gameTime().scale == 0);
        const Layout& strip = waveInfo.layout();
        // A strip whose anchor is above the bottom edge is out of the way, and the notice keeps
        // its 106. Otherwise it goes 4 above the strip: with the strip at 106 and an infoRoom
        // height of 30, for example, it would stand at 140.
        const float height = strip.anchorMin.y > 0 ? aboveTheTowerBar : strip.anchoredPosition.y + bars::infoRoom.y + 4;
        rectOf(notice).setAnchoredPosition({0, height});
    });
}

void addFrameRatePanel(EngineLevel& level, Object& hud) {
    Object& panel = addImage(hud, "Panel_FPS", Layout::at(anchor::topLeft, {6, -6}, {196, 48}), "ui/tag").object();
    level.Panel_FPS = panel;
    // The pairs hold references to the level's own fields, so the assignment to label in the loop
    // fills EngineLevel. The table must therefore not be changed to hold copies.
    const std::pair<Ref<Label>&, const char*> readings[]{{level.label_FPS, "LABEL_FPS"},
                                                         {level.label_FPS_MIN, "LABEL_FPS_MIN"},
                                                         {level.label_FPS_AVG, "LABEL_FPS_AVG"},
                                                         {level.label_FPS_MAX, "LABEL_FPS_MAX"}};
    for (int index = 0; const auto& [label, key] : readings) {
        // The 4 is the number of columns and has to match the number of readings.
        Object& cell = addRect(panel, key, column(index++, 4, 2, Insets::sides(10, 3)));
        translate(addLabel(cell, "Caption", fromTop(0, 18), note.sized(13)), key);
        label = addLabel(cell, "Reading", fromBottom(1, 24), caption.sized(19));
    }
}

/// Says, in a corner, that the tester's recording or replay is on.
Label& addTesterLamp(Object& hud, const char* key, float fromTheTop) {
    // Heights are given downwards and negated here. The callers pass 8 and 30, and with a height
    // of 22 the second lamp begins just where the first ends.
    const Layout place = Layout::at(anchor::topLeft, {212, -fromTheTop}, {150, 22});
    Label& lamp = translate(addLabel(hud, key, place, caption.sized(16).tinted(bad).aligned(Align::Left)), key);
    lamp.object().setActive(false);
    return lamp;
}

}  // namespace

void addStatusDisplay(EngineLevel& level, Object& hud) {
    // Only the status plate and the clock are children of Panel_Up. The other widgets hang on the
    // HUD itself, so hiding the bar doesn't hide them.
    Object& topBar = addRect(hud, "Panel_Up");
    level.Panel_Up = topBar;
    addStatusBar(level, topBar);
    Object& clock = addImage(topBar, "Clock", bars::clock(), "ui/tag").object();
    level.label_Time = addLabel(clock, "Label_Time", Layout::fill(Insets::sides(8, 2)), note.asWritten());

    level.label_Info_Wave =
        addInfoLine(hud, "Label_Info_Wave", bars::layoutOf(bars::Movable::WaveInfo), caption.sized(20));
    level.label_Info_Air = addInfoLine(hud, "Label_Info_Air", bars::infoStrip(92), caption.sized(20).tinted(bad));
    level.label_Info_Hint =
        addInfoLine(hud, "Label_Info_Hint", bars::layoutOf(bars::Movable::WaveInfo), caption.sized(20).tinted(amber));
    markBuildHints(level, hud);
    addPauseNotice(level, hud);
    addFrameRatePanel(level, hud);
    level.label_GameLog = addTesterLamp(hud, "LABEL_GAME_LOG", 8);
    level.label_GameReplay = addTesterLamp(hud, "LABEL_GAME_REPLAY", 30);
}

}  // namespace ember
