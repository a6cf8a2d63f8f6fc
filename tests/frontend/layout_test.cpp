#include "content/legibility.h"
#include "core/texts.h"
#include "engine/device/screen.h"
#include "frontend/front_end_fixture.h"
#include "frontend/language_scene.h"

namespace ember {
namespace {

class FrontEndLayout : public FrontEndTest {
protected:
    /// Every text is legible, and every control outside a list is on the screen, uncovered and large enough for a
    /// finger.
    void expectSound(std::string_view path) {
        SCOPED_TRACE(path);
        const Object& root = game.object(path);
        expectLegible(root);
        for (const Control* control : root.findAllBelow<Control>()) {
            Object& object = control->object();
            if (!control->isLive() || object.findAbove<ScrollView>()) continue;
            const Rect bounds = rectOf(object).worldBounds();
            EXPECT_EQ(bounds.intersection(screen().bounds()), bounds) << object.name;
            EXPECT_TRUE(game.isReachable(object)) << object.name;
            EXPECT_GE(rectOf(object).size().y, 48) << object.name;
        }
    }

    void expectSoundScenes() {
        open("MenuScene");
        expectSound("Canvas");
        click("Button_Graphics");
        expectSound("Panel_Graphics");
        click("Button_Back");
        click("Button_Options");
        expectSound("Panel_Options");
        click("Button_ClearProgress");
        expectSound("Panel_ClearProgress");
        for (const char* scene :
             {"SplashScene", "LanguageScene", "LevelScene", "UpgradeScene", "RateScene", "RequestScene"}) {
            SCOPED_TRACE(scene);
            open(scene);
            expectSound("Canvas");
        }
    }

    void expectToFit(std::string_view path, const std::string& key) {
        auto& label = game.object(path).get<Label>();
        label.text = localized(key);
        expectLegible(label);
    }
};

TEST_F(FrontEndLayout, HoldsOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        SCOPED_TRACE(size.x);
        game.resize(size);
        expectSoundScenes();
    }
}

TEST_F(FrontEndLayout, HoldsInEveryLanguage) {
    DataManager& data = game.data();
    recordResult("Level 01", "medium", 1234567, 3);
    for (const TextAsset& table : data.xmlLanguage) {
        SCOPED_TRACE(table.name());
        chooseLanguage(data, table.name());
        expectSoundScenes();

        game.openScene("LoadScene");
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
