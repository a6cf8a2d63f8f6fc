/*
 * Builds the result screen under the hud, hidden at first, and plays its entrance.
 * addVictoryScreen lays out the parts and hands references to them to a Celebration, whose
 * routines write the level's figures into the labels, fade and scale the panel in, and then land
 * the earned stars one after another while the score counts up alongside. A follower on the hud
 * copies level.isLevelEnd to the screen's active state.
 */
#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/render/animation.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/skin.h"

namespace ember {
namespace {

using namespace skin;

/// Overshoots a little before it settles.
constexpr float easeOutBack(float progress) {
    // rest runs from -1 to 0, so the result starts at 1 + (-2.7 + 1.7) = 0, peaks near 1.1 at
    // progress 0.58 and ends at 1. The panel's scale thus goes from 0.7 through about 1.03 to 1.
    const float rest = progress - 1;
    return 1 + rest * rest * (2.7f * rest + 1.7f);
}

/// Presents a win on real time: the panel rises, the stars land one by one and the score counts up.
class Celebration : public Component {
public:
    // addVictoryScreen fills in all of these references; the routines and onFrame use them
    // unchecked.
    Ref<EngineLevel> level;
    Ref<CanvasGroup> screen;
    Ref<Object> panel, rays;
    std::array<Ref<Object>, 3> stars;
    Ref<Label> score, lives, earnings, time;
    Ref<AudioSource> chime;

    void onStart() override { startRoutine(present()); }
    // The angle comes from the clock and not from a running sum, so frame times add no error: nine
    // degrees a second, a full turn in 40 seconds.
    void onFrame() override { rays->setLocalAngle(gameTime().realNow() * -9); }

private:
    /// Poses something from 0 to 1 over so many real seconds.
    template <class Pose>
    static Routine over(float seconds, Pose pose) {
        // The loop stops short of 1 by an amount that depends on the frame rate; the call after it
        // makes the final pose exact.
        for (float passed = 0; passed < seconds; passed += gameTime().realDelta()) {
            pose(passed / seconds);
            co_await nextFrame();
        }
        pose(1.0f);
    }

    Routine present() {
        lives->text = std::to_string(level->GetHealth());
        earnings->text = std::to_string(level->MoneyTotal);
        time->text = DataManager::FormatTimeFromSeconds(level->GetElapsedGameTime());
        co_await over(0.45f, [this](float progress) {
            screen->alpha = easeOut(progress);
            panel->setLocalScale(0.7f + 0.3f * easeOutBack(progress));
        });
        startRoutine(countScore());
        // The score runs beside the stars, not before them: a star takes 0.28 + 0.2 seconds, so
        // three end after about 1.44, just ahead of the count's 1.6. There are three sockets, and
        // stars.at throws for a fourth.
        for (int earned = 0; earned < level->stars(); ++earned) co_await land(earned);
    }

    Routine land(int index) {
        const Ref<Object> star = stars.at(static_cast<std::size_t>(index));
        star->setActive(true);
        co_await over(0.28f, [star](float progress) {
            // Squaring progress makes the star fall faster and faster: halfway through its scale
            // is still 2.2 of the initial 2.6.
            star->setLocalScale(lerp(2.6f, 1, progress * progress));
            star->get<Image>().color.a = progress;
        });
        // The pitch climbs with the stars: 1, 1.125, 1.25.
        chime->pitch = 1 + 0.125f * static_cast<float>(index);
        chime->play();
        co_await realSeconds(0.2f);
    }

    Routine countScore() {
        co_await over(1.6f, [this](float progress) {
            // The product is taken in double, since a float can't hold every whole number above
            // 16,777,216.
            const int counted = roundToInt(level->scores * static_cast<double>(easeOut(progress)));
            score->text = trimmed(formatDigits("### ### ### ###", counted));
        });
    }
};

/// Returns the star that is hidden in its socket until it is earned.
Object& addStar(Object& panel, int index) {
    // side is -1, 0 or 1, which mirrors the outer sockets about the larger, higher middle one and
    // tilts them opposite ways.
    const float side = static_cast<float>(index - 1);
    const Vec2 size(index == 1 ? 132 : 104);
    Object& socket =
        addIcon(panel, "Socket", Layout::centred(size, {side * 128, index == 1 ? 100 : 84}), "icons/star_empty")
            .object();
    socket.setLocalAngle(-14 * side);
    // As a child of the socket the star takes over its place and tilt, and hiding it leaves the
    // empty socket in view.
    Object& star = addIcon(socket, fmt::format("Star{}", index + 1), Layout::fill(), "icons/star").object();
    star.setActive(false);
    return star;
}

Label& addFigure(Object& well, int index, std::string_view icon, Color tint = {}) {
    Object& cell = addRect(well, "Figure", column(index, 3, 4, Insets::sides(18, 6)));
    addIcon(cell, "Icon", Layout::at(anchor::left, {0, 0}, {30, 30}), icon, tint);
    return addLabel(cell, "Label", Layout::fill({38, 0, 0, 0}), caption.aligned(Align::Left));
}

}  // namespace

void addVictoryScreen(EngineLevel& level, Object& hud) {
    Object& screen = addRect(hud, "Victory");
    auto& celebration = screen.add<Celebration>();
    celebration.level = level;
    celebration.screen = screen.add<CanvasGroup>();
    // Starts transparent, so the screen can't appear at full strength before the first pose of the
    // fade.
    celebration.screen->alpha = 0;
    celebration.chime = screen.add<AudioSource>(loadClip("sound/star"));
    // It lets the pointer pass: the pause and the options still hold the level open.
    addImage(screen, "Dusk", Layout::fill(), {}, Color::hex(0x04070c, 0.4f));
    celebration.rays =
        addImage(screen, "Rays", Layout::centred({1100, 1100}, {0, 40}), "ui/rays", amber.withAlpha(0.5f)).object();

    Object& panel = addPlate(screen, "Result", Layout::centred({540, 440}, {0, -20}));
    celebration.panel = panel;
    Label& title = translate(addTitle(panel, 360), "LABEL_VICTORY");
    title.style.size = 32;
    // The array's order is the landing order, left to right.
    for (int index = 0; auto& star : celebration.stars) star = addStar(panel, index++);
    celebration.score = addLabel(panel, "Label_Score", Layout::centred({440, 56}, {0, -6}), figure.sized(46));

    Object& well = addPlate(panel, "Figures", fromBottom(112, 56, 34), Plate::Well);
    celebration.lives = addFigure(well, 0, "icons/lives");
    celebration.earnings = addFigure(well, 1, "icons/money");
    celebration.time = addFigure(well, 2, "icons/time", dim);
    const ButtonParts onward = addButton(panel, "Button_Continue", Layout::at(anchor::bottom, {0, 34}, {280, 62}),
                                         {Face::Amber, {}, 24}, [&level] { level.ButtonClick_ExitGame(); });
    translate(*onward.caption, "LABEL_CONTINUE");

    screen.setActive(false);
    // The follower goes on hud and not on the screen it switches; it holds level and screen by
    // reference.
    follow(hud, [&level, &screen] { screen.setActive(level.isLevelEnd); });
}

}  // namespace ember
