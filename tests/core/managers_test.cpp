#include "core/data_level.h"
#include "core/fixtures.h"
#include "core/managers.h"
#include "core/running_waits.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "scenes/data_manager_template.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

using testing::ElementsAre;

/// A manager that does nothing but note when it is started.
template <class Manager>
struct Noting : Manager {
    // Disabled, and with empty create and destroy hooks below, so that the real manager's own work
    // does not run in a scene that lacks what it needs.
    explicit Noting(std::vector<std::string>& notes) : notes(notes) { this->setEnabled(false); }

    void onCreate() override {}
    void onDestroy() override {}
    void Startup() override {
        notes.push_back(this->object().tag);
        // Startup is replaced as a whole, so it has to report Started itself.
        this->status = ManagerStatus::Started;
    }

    std::vector<std::string>& notes;
};

class BareLevel : public testing::Test {
protected:
    template <class T, class... Args>
    T& addTagged(const char* tag, Args&... args) {
        Object& object = createObject(tag);
        object.tag = tag;
        return object.add<T>(args...);
    }

    void build() {
        // The template lets Managers make a DataManager when a level is opened with none there
        // yet.
        createObject("Managers").add<Managers>().DataManagerTemplate = dataManagerTemplate();
        // Added in exactly the reverse of the expected start order, so the test cannot pass just
        // because managers start as they were created.
        addTagged<Noting<EngineShop>>("EngineShop", started);
        addTagged<Noting<EngineAudio>>("EngineAudio", started);
        addTagged<Noting<EngineLevel>>("EngineLevel", started);
        addTagged<Noting<EngineTower>>("EngineTower", started);
        addTagged<Noting<EngineStrike>>("EngineStrike", started);

        auto& level = addTagged<DataLevel>("DataLevel");
        level.SpriteTrees = createObject("Trees").add<SpriteRenderer>();
        level.SpriteWater = createObject("Water").add<SpriteRenderer>();
        level.SpriteDefault = makeMaterial();
        auto& leaves = createObject("Leaves").add<ParticleSystem>(ParticleSettings{});
        leaves.play();
        // The list may have empty places, which have to be skipped. The real leaves are at index
        // 1.
        level.LeavesObjectsList = {nullptr, leaves};
    }

    void open(const std::string& name) {
        // A scene is registered once, but each opening builds it afresh, so a test can change the
        // options and open it again.
        if (!world().hasScene(name)) world().addScene(name, {[this] { build(); }});
        game.openScene(name);
    }

    // Declared before the game, so it is destroyed after it and the managers' references to it
    // stay valid.
    std::vector<std::string> started;
    TestGame game;
};

TEST_F(BareLevel, StartedDirectlyItMakesTheDataManagerAndStartsTheRestInOrder) {
    open("Bare");
    EXPECT_THAT(started, ElementsAre("EngineStrike", "EngineTower", "EngineLevel", "EngineAudio", "EngineShop"));
    EXPECT_EQ(Managers::dataManager->UserData.CurrentLevelName, "Bare");
    EXPECT_EQ(Managers::dataLevel->StartCash(), 50);

    open("Another");
    // The scene's name was taken as the current level when the DataManager was made. That same
    // DataManager lives on into the second scene and keeps its choice.
    EXPECT_EQ(Managers::dataManager->UserData.CurrentLevelName, "Bare");
    EXPECT_EQ(world().findAllByTag("DataManager").size(), 1u);
}

TEST_F(BareLevel, RunsOnlyWhileNothingHoldsItUp) {
    open("Bare");
    for (bool EngineLevel::*flag :
         {&EngineLevel::isLoadingGame, &EngineLevel::isPause, &EngineLevel::isOptions, &EngineLevel::isGameOver}) {
        EXPECT_TRUE(Managers::isGameWork());
        (*Managers::engineLevel).*flag = true;
        // Raising a flag does not touch the cached answer, which stays true until isGameWork() is
        // called again.
        EXPECT_TRUE(Managers::isGameWork_cached);
        // The order matters: the call on the left refreshes the cached value that is read on the
        // right.
        EXPECT_FALSE(Managers::isGameWork() || Managers::isGameWork_cached);
        (*Managers::engineLevel).*flag = false;
    }
    world().addScene("Empty", {[] {}});
    game.openScene("Empty");
    // With no level in the scene the answer is false.
    EXPECT_FALSE(Managers::isGameWork());
}

TEST_F(BareLevel, ItsSceneryFollowsTheOptions) {
    UserDataList& options = game.data().UserData;
    options = {};
    open("Bare");
    EXPECT_TRUE(Managers::dataLevel->LeavesObjectsList[1]->isPlaying());
    // With water enabled the sprite keeps the material it has, here none. Disabled water gets
    // SpriteDefault instead.
    EXPECT_FALSE(Managers::dataLevel->SpriteWater->material);

    options = {.EnableLeaves = false, .EnableWater = false, .TreesAlpha = 0.4f};
    open("Bare");
    EXPECT_FALSE(Managers::dataLevel->LeavesObjectsList[1]->isPlaying());
    EXPECT_EQ(Managers::dataLevel->SpriteWater->material, Managers::dataLevel->SpriteDefault);
    EXPECT_EQ(Managers::dataLevel->SpriteTrees->color, Color::white().withAlpha(0.4f));

    options.TreesAlpha = 0;
    open("Bare");
    // At an alpha of 0 the trees are hidden outright, not drawn fully transparent.
    EXPECT_FALSE(game.isShown("Trees"));
}

TEST_F(BareLevel, AnAchievementReportsOnTheBattle) {
    open("Bare");
    game.data().UserData = {};
    Managers::engineLevel->CurrentWave = 4;
    // Reported below as a duration of 3.0, with 0.2 s to spare so that a frame more or less does
    // not matter.
    game.wait(3.2f);
    game.data().DM_UnlockAchivements("id");
    game.frame();
    EXPECT_THAT(game.events("achievement_unlocked"),
                ElementsAre(testing::EndsWith(R"("Wave":4,"Money":0,"Coins":0,"Duration":3.0})")));
}

TEST(RunningWaits, StandStillWhileTheFlagIsClear) {
    TestEngine engine;
    auto& owner = createObject("Owner").add<Component>();
    bool isDue = false;
    Managers::isGameWork_cached = false;
    // A condition that already holds ends the wait at once, even while the flag is clear.
    EXPECT_FALSE(owner.startRoutine(runningUntil([] { return true; })).isRunning());
    const auto guarded = owner.startRoutine(runningUntil([&] { return isDue; }));
    const auto counted = owner.startRoutine(runningSeconds(0.09f));
    // Set after the start, so this wait is already pending and must now stand still for 20 frames.
    isDue = true;
    engine.frames(20);
    EXPECT_TRUE(guarded.isRunning());

    Managers::isGameWork_cached = true;
    // The 20 frames above count for nothing: 0.09 s falls between the fourth and the fifth frame
    // after the flag is set.
    engine.frames(4);
    EXPECT_FALSE(guarded.isRunning());
    EXPECT_TRUE(counted.isRunning());
    engine.frame();
    EXPECT_FALSE(counted.isRunning());
    // The flag is static and would carry over into later tests.
    Managers::isGameWork_cached = false;
}

}  // namespace
}  // namespace ember
