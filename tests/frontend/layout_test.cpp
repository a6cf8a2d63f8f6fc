/*
 * Walks through the screens of the front end and checks that controls can be seen, reached and
 * pressed, that texts fit, and that presses are answered with a change of look and a sound.
 * forEveryScreen() does the walking and hands the path of each root object to a check, so the same
 * route serves different window shapes, languages and the press test. A new screen is covered by
 * all of them once it is added to that route.
 */
#include "content/legibility.h"
#include "core/texts.h"
#include "engine/audio/audio_source.h"
#include "engine/device/screen.h"
#include "frontend/front_end_fixture.h"
#include "frontend/language_scene.h"

namespace ember {
namespace {

class FrontEndLayout : public FrontEndTest {
protected:
    /// Every text is legible, and every control outside a list is on the screen, uncovered and large enough for a
    /// finger.
    void expectLaidOut(std::string_view path) {
        SCOPED_TRACE(path);
        const Object& root = game.object(path);
        expectLegible(root);
        for (const Control* control : root.findAllBelow<Control>()) {
            Object& object = control->object();
            // What lies in a scroll view may be off the screen or clipped, so it is left out here;
            // hidden controls are too.
            if (!control->isLive() || object.findAbove<ScrollView>()) continue;
            const Rect bounds = rectOf(object).worldBounds();
            // Cutting the bounds to the screen changes nothing only if they lie wholly inside it.
            EXPECT_EQ(bounds.intersection(screen().bounds()), bounds) << object.name;
            EXPECT_TRUE(game.isReachable(object)) << object.name;
            EXPECT_GE(rectOf(object).size().y, 48) << object.name;
        }
    }

    /// Opens every screen of the front end, one after the other, and checks each by the object at its root.
    void forEveryScreen(const std::function<void(std::string_view)>& check) {
        open("MenuScene");
        check("Canvas");
        click("Button_Graphics");
        check("Panel_Graphics");
        // The graphics panel has to be closed before the options can be opened. The panel for
        // clearing progress is reached from the options, which is why those stay open.
        click("Button_Back");
        click("Button_Options");
        check("Panel_Options");
        click("Button_ClearProgress");
        check("Panel_ClearProgress");
        for (const char* scene :
             {"SplashScene", "LanguageScene", "LevelScene", "UpgradeScene", "RateScene", "RequestScene"}) {
            SCOPED_TRACE(scene);
            open(scene);
            check("Canvas");
        }
    }

    void expectEveryScreenLaidOut() {
        forEveryScreen([this](std::string_view path) { expectLaidOut(path); });
    }

    /// A press on each control shows on it and sounds, except that a switch may wait for the click that changes it.
    void expectToAnswerPresses(std::string_view path) {
        for (Control* control : game.object(path).findAllBelow<Control>()) {
            Object& object = control->object();
            if (!control->isLive() || !control->isInteractable() || !game.isReachable(object)) continue;
            SCOPED_TRACE(object.name);
            // Stops earlier sounds first, otherwise the tail of the last press would count as the
            // answer to this one.
            silenceAllButMusic();
            const Look before = lookOf(*control);
            game.press(game.centreOf(object));
            EXPECT_NE(lookOf(*control), before) << "The press does not show";
            if (dynamic_cast<Button*>(control)) {
                EXPECT_LT(object.localScale().x, 1) << "The button does not sink";
            }

            // A switch that is silent on the press gets its chance on the release, which completes
            // the click and changes it. The second click then puts the setting back.
            if (!isAnythingButMusicHeard() && dynamic_cast<Toggle*>(control)) {
                game.release();
                EXPECT_TRUE(isAnythingButMusicHeard()) << "The switch is silent";
                click(object.name);  // as it was
            } else {
                EXPECT_TRUE(isAnythingButMusicHeard()) << "The press is silent";
                // Releasing away from the control keeps the press from becoming a click, which
                // might change the scene under the loop. One unit inside the corner is still on
                // the screen.
                game.moveTo(screen().bounds().max - Vec2(1));
                game.release();
            }
            game.wait(0.2f);
        }
    }

    // Gathered anew on every call, because objects and their sources change with the scene.
    static std::vector<AudioSource*> allSources() {
        std::vector<AudioSource*> sources;
        for (const auto& object : world().objects())
            for (AudioSource* source : object->findAll<AudioSource>())
                if (source->group != MixerGroup::Music) sources.push_back(source);
        return sources;
    }
    static void silenceAllButMusic() {
        for (AudioSource* source : allSources()) source->stop();
    }
    static bool isAnythingButMusicHeard() { return std::ranges::any_of(allSources(), &AudioSource::isPlaying); }

    // The part of a control's look that a press is expected to change; the defaulted comparison
    // makes two looks differ if either value does.
    struct Look {
        Color tint;
        Sprite sprite;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const Control& control) {
        // The face may be missing or no image. Without a face the look is always the same, so such
        // a control fails the press test; with another graphic only the colour counts.
        const auto* picture = dynamic_cast<const Image*>(control.face.get());
        return {control.face ? control.face->shownColor() : Color::clear(),
                picture ? picture->shownSprite() : Sprite()};
    }

    // Puts the text into the label of the open scene and leaves it there, so the scene has to be
    // opened first.
    void expectToFit(std::string_view path, const std::string& key) {
        auto& label = game.object(path).get<Label>();
        label.text = localized(key);
        expectLegible(label);
    }
};

TEST_F(FrontEndLayout, HoldsOnEveryShapeOfScreen) {
    // Shapes of 4:3, 16:9 and 21:9.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        SCOPED_TRACE(size.x);
        game.resize(size);
        expectEveryScreenLaidOut();
    }
}

TEST_F(FrontEndLayout, EveryControlShowsAndSoundsItsPress) {
    forEveryScreen([this](std::string_view path) { expectToAnswerPresses(path); });
    open("LevelScene");
    for (const auto& [button, popup] :
         {std::pair{"Button_Achievements", "Achievements"}, {"Button_Leaderboard", "Leaderboards"}}) {
        SCOPED_TRACE(popup);
        click(button);
        expectToAnswerPresses(popup);
        // Escape closes the popup, which would otherwise cover the button for the next one.
        game.tapKey(Key::Escape);
        game.wait(0.5f);
    }
}

TEST_F(FrontEndLayout, HoldsInEveryLanguage) {
    DataManager& data = game.data();
    // A long score and the full three awards, so that the level screen is checked with wide
    // content in it.
    recordResult("Level 01", "medium", 1234567, 3);
    for (const TextAsset& table : data.xmlLanguage) {
        SCOPED_TRACE(table.name());
        chooseLanguage(data, table.name());
        expectEveryScreenLaidOut();

        game.openScene("LoadScene");
        // One label stands in for every tip, since a single visit to the scene would not show them
        // all.
        for (int tip = 1; tip <= 17; ++tip) expectToFit("Label_Tip", fmt::format("LABEL_LOADING_INFO_{}", tip));
        game.openScene("UpgradeScene");
        for (const auto& [kind, upgrades] : data.Dictionary_UpgradeTower) {
            expectToFit("Description/Kind", kind);
            for (const auto& [name, upgrade] : upgrades.Dictionary_UpgradeData)
                expectToFit("Label_Info", upgrade.descriptionId);
        }
    }
}

}  // namespace
}  // namespace ember
