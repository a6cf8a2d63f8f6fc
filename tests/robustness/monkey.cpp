// Presses at random across every scene, from the splash on: clicks on whatever can be clicked and on nothing, drags,
// pinches, turns of the wheel, keys, resizes of the window, and the window lost and regained. When the game quits, as
// its exit button makes it, it is started again on the same profile, a while later by the wall clock; now and then the
// profile is given a battle at its last wave, with one life left or with lives to spare, so that losses and wins come
// as often as the rest. The trial fails at the first error that the game logs, at a failed exit, when one scene keeps
// the player longer than any screen of the game should, and, in a long run, when some screen was never entered.

#include <fmt/ranges.h>

#include <deque>
#include <random>

#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "level/saves/saved_wave.h"
#include "level/saves/wave_keys.h"
#include "robustness/robustness.h"
#include "scenes/battle/level_plan.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ember {
namespace {

/// Two ticks a frame, as at double speed: the rules see every tick all the same.
constexpr float frameSeconds = 2 * GameTime::fixedStep;
/// Longer than a level takes at its slowest, with pauses.
constexpr float longestStaySeconds = 2 * 3600;
/// Widths and heights from 4:3 to 21:9, and up to 4K.
constexpr std::array<Vec2, 6> windowSizes{
    {{1280, 720}, {800, 600}, {1024, 768}, {2560, 1080}, {1920, 1080}, {3840, 2160}}};
/// The longest that the player stays away between two plays.
constexpr float longestAbsenceSeconds = 2 * 3600;
/// A run at least this long must enter every screen.
constexpr float longFormSeconds = 10 * 3600;

/// The scenes that play can lead to. The questionnaire is not among them: nothing in play opens it.
constexpr std::array<std::string_view, 9> playedScenes{"SplashScene",  "LanguageScene", "MenuScene",
                                                       "LevelScene",   "LoadScene",     "AdsShowScene",
                                                       "UpgradeScene", "RateScene",     "battle"};

/// A panel over a scene, by the object that is active while it is shown.
struct PanelSign {
    std::string_view name, object;
    bool endsTheBattle = false;
};
constexpr std::array<PanelSign, 11> panels{{
    {"menu options", "Panel_Options"},
    {"menu graphics", "Panel_Graphics"},
    {"clearing the progress", "Panel_ClearProgress"},
    {"battle options", "Panel_Setting"},
    {"shop", "Panel_Shop"},
    {"saved waves", "PanelGameLoadWave"},
    {"win", "Victory", true},
    {"loss", "Defeat", true},
    {"advert card", "AdvertCard"},
    {"leaderboards", "Leaderboards"},
    {"achievements", "Achievements"},
}};

/// The controls on the way from the menu into a saved battle and on to its end, which the monkey favours while such a
/// battle waits for it: the others would as often lead away.
constexpr std::array<std::string_view, 4> endgameWay{"Button_Start", "Button_Continue", "Button_Resume", "Button_Wave"};

/// The level whose shipped save a battle at its last wave begins from.
constexpr const char* endgameFolder = "levels/level-01";
/// Lives to spare: every enemy of the last wave can come through and the level is still won.
constexpr int livesToSpare = 100'000;

class Monkey {
public:
    Monkey(const std::filesystem::path& profile, unsigned seed) : profile_(profile), random_(seed) { start(); }

    /// Plays for so much time by the game's real clock, summed over its starts.
    void playFor(float seconds) {
        while (elapsed() < seconds) {
            act();
            check();
        }
    }

    int starts() const { return starts_; }
    const std::map<std::string, int>& visits() const { return visits_; }
    const std::map<std::string, int>& panelsShown() const { return panelsShown_; }
    float elapsed() const { return earlierStarts_ + gameTime().realNow(); }

private:
    void start() {
        if (game_) earlierStarts_ += gameTime().realNow();
        game_.reset();
        game_ = std::make_unique<TestGame>(TestSetup{.seed = static_cast<int>(random_() % 1000), .profile = profile_});
        game_->frameSeconds = frameSeconds;
        // The wall clock goes on while the game is closed, as the advert windows and the dates of saves see it.
        absent_ += uniform(0, longestAbsenceSeconds);
        game_->skipWallClock(std::chrono::seconds(static_cast<long>(earlierStarts_ + absent_)));
        ++starts_;
        openEveryLevel();
        // The game ships with no advert before a level; on some starts it has them, as where they are sold.
        if (random_() % 3 == 0) game_->data().isRemoveAds = false;
        aimingAtTheEnd_ = random_() % 4 == 0;
        if (aimingAtTheEnd_)
            saveTheLastWave(random_() % 2 == 0 ? 1 : livesToSpare);
        else if (random_() % 2 == 0)
            chooseAnyLevel();
        world().loadScene("SplashScene");
        game_->frame();
        enteredScene();
    }

    /// As for a player far into the campaign, so that the map leads into every level, even after clearing the progress.
    void openEveryLevel() {
        DataManager& data = game_->data();
        LevelProgress& levels = data.Dictionary_LevelData;
        for (auto level = levels.begin(); level != levels.end(); ++level)
            level.value().Status = DataManagerDefine::STR_OPEN;
        data.ModifyUserDataLevels = true;
        data.SaveUserDataLevels(false);
    }

    /// As for a player who last chose that level on the map.
    void chooseAnyLevel() {
        DataManager& data = game_->data();
        const LevelProgress& levels = data.Dictionary_LevelData;
        data.UserData.CurrentLevelName = levels.nth(random_() % levels.size())->first;
        data.ModifyUserData = true;
        data.SaveUserData(false);
    }

    /// As for a player who stopped before a level's last wave, with so many lives, and chose it on the map.
    void saveTheLastWave(int lives) {
        static const LevelPlan plan = readLevelPlan(endgameFolder);
        const TextAsset& shipped = plan.saves.at(0);
        const auto any = [](const std::string&) { return true; };
        SavedWave wave = SaveGameXml::read(shipped.text(), {plan.waveCount, any, any, any});
        wave.currentWave = wave.nextWave = plan.waveCount;
        wave.health = lives;

        DataManager& data = game_->data();
        data.UserData.CurrentLevelName = wave.owner.level;
        data.UserData.SelectedDifficulty = wave.owner.difficulty;
        data.ModifyUserData = true;
        data.SaveUserData(false);
        const WaveKeys keys(wave.owner.level, wave.currentWave);
        const Store::Batch together;
        data.SaveStoreRecord(keys.save, SaveGameXml::write(wave));
        data.SaveStoreRecord(keys.lastWave, std::to_string(wave.currentWave));
        data.SaveStoreRecord(keys.health, std::to_string(lives));
    }

    void enteredScene() {
        scene_ = world().activeScene();
        sceneSince_ = elapsed();
        ++visits_[scene_];
    }

    /// Counts each panel as it comes into view. A battle's end, once shown, is no longer aimed at.
    void lookAtPanels() {
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const bool shown = world().findByName(panels[i].object) != nullptr;
            if (shown && !panelShown_[i]) ++panelsShown_[std::string(panels[i].name)];
            if (shown && panels[i].endsTheBattle) aimingAtTheEnd_ = false;
            panelShown_[i] = shown;
        }
    }

    /// One thing that a player might do, and a moment to look at what came of it.
    void act() {
        TestGame& game = *game_;
        const Vec2 size = screen().size;
        const auto anywhere = [&] { return Vec2(uniform(0, size.x), uniform(0, size.y)); };
        const int choice = static_cast<int>(random_() % 100);
        const bool favoured = aimingAtTheEnd_ && random_() % 2 == 0;
        if (const Object* control = choice < 45 ? anyControl(favoured) : nullptr) {
            remember(fmt::format("click {}", control->name));
            game.clickAt(game.centreOf(*control));
        } else if (choice < 60) {
            const Vec2 point = anywhere();
            remember(fmt::format("click at {:.0f}, {:.0f}", point.x, point.y));
            game.clickAt(point);
        } else if (choice < 65) {
            const Vec2 from = anywhere(), to = anywhere();
            remember(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
            game.drag(from, to);
        } else if (choice < 68) {
            const Vec2 first = anywhere(), second = anywhere();
            remember(fmt::format("pinch at {:.0f}, {:.0f} and {:.0f}, {:.0f}", first.x, first.y, second.x, second.y));
            pinch(first, second);
        } else if (choice < 72) {
            const float notches = uniform(-3, 3);
            remember(fmt::format("wheel {:.1f}", notches));
            game.turnWheel(anywhere(), notches);
        } else if (choice < 86) {
            // The back key most often, and with the pointer anywhere, as the battle's keys build where it points.
            const Key key =
                random_() % 3 == 0 ? Key::Escape : static_cast<Key>(random_() % static_cast<int>(Key::MouseLeft));
            remember(fmt::format("key {}", static_cast<int>(key)));
            game.moveTo(anywhere());
            game.holdKey(key);
            game.wait(uniform(0, 0.5f));
            game.releaseKey(key);
        } else if (choice < 88) {
            const Vec2 size = windowSizes[random_() % windowSizes.size()];
            remember(fmt::format("resize to {:.0f} x {:.0f}", size.x, size.y));
            game.resize(size);
        } else if (choice < 90) {
            remember("window lost and regained");
            game.engine().setPaused(true);
            game.wait(uniform(0, 5));
            game.engine().setPaused(false);
        } else {
            game.wait(uniform(0, 4));
        }
        game.wait(uniform(0, 1));
    }

    /// Two fingers that come down apart and move towards each other.
    void pinch(Vec2 first, Vec2 second) {
        constexpr int steps = 4;
        TestGame& game = *game_;
        game.touch(0, TouchPhase::Began, first);
        game.touch(1, TouchPhase::Began, second);
        for (int step = 1; step <= steps; ++step) {
            const float share = 0.4f * static_cast<float>(step) / steps;
            game.touch(0, TouchPhase::Moved, lerp(first, second, share));
            game.touch(1, TouchPhase::Moved, lerp(second, first, share));
        }
        game.touch(0, TouchPhase::Ended, lerp(first, second, 0.4f));
        game.touch(1, TouchPhase::Ended, lerp(second, first, 0.4f));
    }

    /// A control that the pointer can reach now, or null; if so asked, one on the way to a battle's end where there is.
    const Object* anyControl(bool onTheWayToTheEnd) const {
        std::vector<const Object*> reachable, onTheWay;
        for (const auto& object : world().objects()) {
            const Control* control = object->find<Control>();
            if (!control || !control->isInteractable() || !object->isActiveInHierarchy() ||
                !game_->isReachable(*object))
                continue;
            reachable.push_back(object.get());
            if (std::ranges::find(endgameWay, object->name) != endgameWay.end()) onTheWay.push_back(object.get());
        }
        if (onTheWayToTheEnd && !onTheWay.empty()) return onTheWay[random_() % onTheWay.size()];
        return reachable.empty() ? nullptr : reachable[random_() % reachable.size()];
    }

    /// Keeps the last few deeds, to tell how a failure came about.
    void remember(std::string deed) {
        if (deeds_.size() == deedsKept) deeds_.pop_front();
        deeds_.push_back(fmt::format("{:.1f} s, {}: {}", elapsed(), world().activeScene(), deed));
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw TrialFailure(fmt::format("{}\nThe last deeds:\n  {}", what, fmt::join(deeds_, "\n  ")));
    }

    void check() {
        if (!logWatch().errors().empty())
            fail(fmt::format("After {:.0f} s, in {}, the game logged: {}", elapsed(), scene_,
                             logWatch().errors().front()));
        if (const auto& exit = world().exit()) {
            if (exit->code != 0)
                fail(fmt::format("In {}, the game quit with code {}: {}", scene_, exit->code, exit->message));
            panelShown_ = {};
            start();
            return;
        }
        lookAtPanels();
        if (world().activeScene() != scene_) return enteredScene();
        if (elapsed() - sceneSince_ > longestStaySeconds)
            fail(fmt::format("{} could not be left in {:.0f} s", scene_, elapsed() - sceneSince_));
    }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    std::filesystem::path profile_;
    mutable std::mt19937 random_;
    std::unique_ptr<TestGame> game_;
    float earlierStarts_ = 0;
    float absent_ = 0;
    bool aimingAtTheEnd_ = false;
    int starts_ = 0;
    std::string scene_;
    float sceneSince_ = 0;
    std::map<std::string, int> visits_;
    std::array<bool, panels.size()> panelShown_{};
    std::map<std::string, int> panelsShown_;
    static constexpr std::size_t deedsKept = 12;
    std::deque<std::string> deeds_;
};

}  // namespace

int pressAtRandom(const TrialOptions& options) {
    const float hours = options.number("--hours", 10);
    const auto seed = static_cast<unsigned>(options.number("--seed", 1));
    options.refuseOthers();

    const LogWatch log;
    const TempFolder profile;
    Monkey monkey(profile.path(), seed);
    monkey.playFor(hours * 3600);
    fmt::print("{:.1f} hours of play in {} starts, without an error; the scenes, with how often each was entered:\n",
               monkey.elapsed() / 3600, monkey.starts());
    std::map<std::string, int> entered;
    for (const auto& [scene, count] : monkey.visits()) {
        fmt::print("  {:24} {}\n", scene, count);
        entered[scene.starts_with("Level ") ? "battle" : scene] += count;
    }
    fmt::print("and the panels over them, with how often each was shown:\n");
    for (const auto& [panel, count] : monkey.panelsShown()) fmt::print("  {:24} {}\n", panel, count);

    std::vector<std::string_view> missed;
    for (const std::string_view scene : playedScenes)
        if (!entered.contains(std::string(scene))) missed.push_back(scene);
    for (const PanelSign& panel : panels)
        if (!monkey.panelsShown().contains(std::string(panel.name))) missed.push_back(panel.name);
    if (!missed.empty() && hours * 3600 >= longFormSeconds)
        throw TrialFailure(fmt::format("Never entered: {}", fmt::join(missed, ", ")));
    if (!missed.empty()) fmt::print("Not entered in so short a run: {}\n", fmt::join(missed, ", "));
    return EXIT_SUCCESS;
}

}  // namespace ember
