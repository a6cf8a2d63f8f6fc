/*
 * Turns an account's progress into a dialog of achievement cards. One function builds the whole
 * set from the kill milestones and from each ranked level at each difficulty, then fills in how
 * far the player has come. The opening function counts the unlocked ones for the bar and the
 * figure at the top, and adds a card for each achievement to a scrolling list. Nothing is kept for
 * a later call, so the dialog shows the progress as it stood when it was opened.
 */
#include "scenes/services/achievements_view.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/service_keys.h"
#include "core/texts.h"
#include "scenes/services/popup.h"
#include "scenes/skin.h"

namespace ember {
namespace {

struct Achievement {
    std::string key;
    std::string icon;
    std::string title;
    std::string task;
    /// Empty for one that holds at any.
    std::string difficulty;
    // On a scale to 100, not a share of 1. It stays 0 where the progress holds no entry.
    float percent = 0;

    bool isUnlocked() const { return percent >= 100; }
};

std::vector<Achievement> gatherAchievements(const LocalAccount::Progress& progress) {
    std::vector<Achievement> all;
    all.reserve(std::size(killMilestones) + std::size(rankedLevels) * std::size(DataManagerDefine::difficulties));
    for (const int kills : killMilestones)
        all.push_back(
            {killsKey(kills), "icons/award_blood", groupedNumber(kills), localized("LABEL_ENEMIES_DEFEATED")});
    for (const char* level : rankedLevels)
        for (const char* difficulty : DataManagerDefine::difficulties)
            all.push_back({levelKey(level, difficulty), difficultyIcon(difficulty), localized(level),
                           localized("LABEL_FLAWLESS_WIN"), localized(difficultyLabelKey(difficulty))});

    for (Achievement& achievement : all) {
        // Progress is filed under the service's identifier, so the key made above is first looked
        // up in the dictionary.
        const auto reached = progress.find(lookUp(DataManager::instance().Dictionary_Achivements, achievement.key));
        if (reached != progress.end()) achievement.percent = reached->second;
    }
    // In the order of the table: the kills from the fewest, then the levels as the map has them.
    return all;
}

void addCard(Object& list, const Achievement& achievement) {
    const bool isUnlocked = achievement.isUnlocked();
    Object& card = skin::addPlate(list, achievement.key, Layout::fill(), skin::Plate::Bar);
    skin::addIcon(card, "Icon", Layout::at(anchor::left, {12, 0}, {52, 52}), achievement.icon,
                  isUnlocked ? Color::white() : Color::hex(0x8a94a0, 0.55f));
    // Insets run left, bottom, right, top: in a cell 76 high the title takes heights 36 to 68, the
    // task 10 to 36.
    skin::addLabel(card, "Title", Layout::fill({74, 36, 96, 8}),
                   skin::caption.sized(20).tinted(isUnlocked ? skin::amber : skin::text).aligned(Align::Left),
                   achievement.title);
    skin::addLabel(card, "Task", Layout::fill({74, 10, 96, 40}), skin::note.aligned(Align::Left), achievement.task);
    skin::addLabel(card, "Difficulty", Layout::at(anchor::topRight, {-14, -11}, {80, 24}),
                   skin::note.aligned(Align::Right), achievement.difficulty);

    // A check from 100 up, a bar for progress begun (45 fills 0.45 of it), and neither at 0.
    if (isUnlocked)
        skin::addIcon(card, "Unlocked", Layout::at(anchor::bottomRight, {-14, 10}, {28, 28}), "icons/check",
                      skin::good);
    else if (achievement.percent > 0)
        skin::addProgressBar(card, "Progress", Layout::at(anchor::bottomRight, {-14, 15}, {78, 16})).fillAmount =
            achievement.percent / 100;
}

}  // namespace

void showAchievements(const LocalAccount::Progress& progress) {
    const std::vector<Achievement> achievements = gatherAchievements(progress);
    const auto unlocked = std::ranges::count_if(achievements, &Achievement::isUnlocked);

    Object& panel = createDialog("Achievements", "LABEL_ACHIVEMENTS", {900, 620});
    skin::addProgressBar(panel, "Overall", Layout::at(anchor::topLeft, {34, -58}, {700, 18})).fillAmount =
        static_cast<float>(unlocked) / static_cast<float>(achievements.size());
    skin::addLabel(panel, "Count", Layout::at(anchor::topRight, {-34, -50}, {120, 34}),
                   skin::figure.aligned(Align::Right), fmt::format("{} / {}", unlocked, achievements.size()));

    // Two columns fit: 900 less both margins of 30 is 840, the list keeps 40 for itself, and two
    // cells of 396 with a gap of 6 take 798 of the remaining 800.
    const auto list = skin::addList(panel, "List", Layout::fill({30, 30, 30, 94}), {396, 76});
    for (const Achievement& achievement : achievements) addCard(list.content, achievement);
    // Comes last, since it reaches only labels that exist by now.
    applyFontShadows(panel);
}

}  // namespace ember
