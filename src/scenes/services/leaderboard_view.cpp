/*
 * Shows the leaderboards as a list of buttons on the left and a page of scores for the chosen one
 * on the right. The boards are gathered once, each with its scores copied in, and handed to a
 * component on the dialog's panel, which owns them from then on. Opening builds the list, scrolls
 * to the requested board and selects it. Each selection, the first one included, marks its button
 * and replaces the whole page.
 */
#include "scenes/services/leaderboard_view.h"

#include "core/data_manager.h"
#include "core/service_keys.h"
#include "core/texts.h"
#include "engine/device/system_info.h"
#include "engine/text/culture.h"
#include "scenes/services/popup.h"
#include "scenes/skin.h"

namespace ember {
namespace {

constexpr Vec2 dialogSize{900, 620};
constexpr float listWidth = 430;

struct Board {
    std::string id;
    /// Language keys; the whole campaign has no difficulty.
    std::string title;
    // Holds the key of the difficulty's label, not the bare difficulty that the identifiers and
    // icons are made from.
    std::string difficulty;
    std::string icon;
    std::vector<LocalAccount::Score> scores;
};

std::vector<Board> gatherBoards(const LocalAccount::Leaderboards& scores) {
    const auto& ids = DataManager::instance().Dictionary_LeaderBoard;
    // The whole campaign must stay at index 0, because `open` falls back to that index.
    std::vector<Board> boards{{lookUp(ids, totalScoreKey), "LABEL_TOTAL_SCORE", "", "icons/award_gold"}};
    for (const char* level : rankedLevels)
        for (const char* difficulty : DataManagerDefine::difficulties)
            boards.push_back({lookUp(ids, levelKey(level, difficulty)), level, difficultyLabelKey(difficulty),
                              difficultyIcon(difficulty)});

    // A board without an entry keeps its empty list, and the page then says that there are no
    // scores.
    for (Board& board : boards)
        if (const auto found = scores.find(board.id); found != scores.end()) board.scores = found->second;
    return boards;
}

// `rank` counts from 1. The table is always divided into `scoresPerBoard` rows, so a short list
// fills it from the top and keeps its row height; a higher rank would land below the table.
void addScoreRow(Object& table, int rank, const LocalAccount::Score& score) {
    constexpr int rows = LocalAccount::scoresPerBoard;
    const Color color = rank == 1 ? skin::amber : skin::text;
    Object& row = addRect(table, fmt::format("Rank_{}", rank), skin::row(rank - 1, rows, 0, Insets::sides(18, 10)));
    skin::addLabel(row, "Rank", Layout::between({0, 0}, {0.1f, 1}), skin::caption.tinted(skin::dim),
                   std::to_string(rank));
    skin::addLabel(row, "Points", Layout::between({0.1f, 0}, {0.58f, 1}),
                   skin::caption.tinted(color).aligned(Align::Right), groupedNumber(score.points));
    skin::addLabel(row, "Date", Layout::between({0.62f, 0}, {1, 1}), skin::note.aligned(Align::Right).asWritten(),
                   shortDate(score.when, systemInfo().cultureName));
}

class LeaderboardView : public Component {
public:
    explicit LeaderboardView(std::vector<Board> boards) : boards_(std::move(boards)) {}

    // Call it once, after the component is added: it builds the list that `select` works on.
    void open(const std::string& leaderboardId) {
        // Both anchors lie on the panel's left edge, so the negative right inset reaches out from
        // it: the list runs from 30 to 460, which is `listWidth`. Its cells are 40 narrower, for
        // the margins and the bar.
        const auto list = skin::addList(
            object(), "Boards", Layout::between({0, 0}, {0, 1}, {30, 30, -30 - listWidth, 50}), {listWidth - 40, 52});
        std::size_t first = 0;
        for (std::size_t i = 0; i < boards_.size(); ++i) {
            addEntry(list.content, i);
            if (boards_[i].id == leaderboardId) first = i;
        }
        // Lays the entries out now, so that the scroll position below is set against the content's
        // full height.
        list.content.get<GridLayout>().arrange();
        // 1 is the top of the list and 0 its bottom: of 21 boards, the one at index 5 gives 1 - 5
        // / 20 = 0.75.
        list.view.setVerticalNormalizedPosition(1 - static_cast<float>(first) / static_cast<float>(boards_.size() - 1));
        select(first);
    }

private:
    void addEntry(Object& list, std::size_t index) {
        const Board& board = boards_[index];
        const auto entry =
            skin::addButton(list, board.id, Layout::fill(), {.captionSize = 0}, [this, index] { select(index); });
        // Entries are added in the order of `boards_`, so one index serves both vectors.
        faces_.emplace_back(entry.face);
        skin::addIcon(entry.object, "Icon", Layout::at(anchor::left, {10, 1}, {36, 36}), board.icon);
        // The icon's colour is not enough: the difficulty is written under the level's name.
        const bool hasDifficulty = !board.difficulty.empty();
        // In a cell 52 high, a name with a difficulty under it takes heights 20 to 50, and one
        // alone takes 6 to 48.
        skin::addLabel(entry.object, "Name",
                       Layout::fill({56, hasDifficulty ? 20.f : 6.f, 120, hasDifficulty ? 2.f : 4.f}),
                       skin::body.sized(hasDifficulty ? 18 : 20).aligned(Align::Left), localized(board.title));
        if (hasDifficulty)
            skin::addLabel(entry.object, "Difficulty", Layout::fill({56, 4, 120, 28}),
                           skin::note.sized(15).aligned(Align::Left), localized(board.difficulty));
        // Takes the first score as the best: the lists are shown in the order they come in,
        // without sorting.
        skin::addLabel(entry.object, "Best", Layout::at(anchor::right, {-16, 1}, {100, 40}),
                       skin::figure.sized(19).aligned(Align::Right),
                       board.scores.empty() ? "" : groupedNumber(board.scores.front().points));
    }

    void select(std::size_t index) {
        for (std::size_t i = 0; i < faces_.size(); ++i)
            faces_[i]->sprite = loadSprite(i == index ? "ui/button_selected" : "ui/button_steel");
        if (page_) {
            // Hidden before it is destroyed, so that the old page cannot show together with the
            // new one, even if its removal comes later.
            page_->setActive(false);
            page_->destroy();
        }
        // Starts at 476, which leaves 16 between the list and the page.
        page_ = addRect(object(), "Page", Layout::fill({listWidth + 46, 30, 30, 50}));
        fillPage(boards_[index]);
    }

    void fillPage(const Board& board) {
        skin::addLabel(*page_, "Heading", skin::fromTop(0, 38), skin::heading, localized(board.title));
        skin::addLabel(*page_, "Difficulty", skin::fromTop(38, 26), skin::note.sized(19),
                       localized(board.difficulty.empty() ? "LABEL_POINTS_SCORE" : board.difficulty));

        Object& table = skin::addPlate(*page_, "Scores", Layout::fill({0, 0, 0, 74}), skin::Plate::Well);
        int rank = 0;
        for (const auto& score : board.scores) addScoreRow(table, ++rank, score);
        if (board.scores.empty())
            skin::addLabel(table, "Empty", Layout::fill(Insets::all(40)), skin::body.tinted(skin::dim).wrapped(),
                           localized("LABEL_NO_SCORES"));
        // The pass in `showLeaderboards` runs only once, so a page made by a later click must see
        // to its own labels.
        applyFontShadows(*page_);
    }

    std::vector<Board> boards_;
    std::vector<Ref<Image>> faces_;
    Ref<Object> page_;
};

}  // namespace

void showLeaderboards(const LocalAccount::Leaderboards& scores, const std::string& leaderboardId) {
    Object& panel = createDialog("Leaderboards", "LABEL_LEADERBOARD", dialogSize);
    panel.add<LeaderboardView>(gatherBoards(scores)).open(leaderboardId);
    applyFontShadows(panel);
}

}  // namespace ember
