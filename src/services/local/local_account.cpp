/*
 * Keeps documents, scores and achievements in JSON files and reads them afresh on each call. Plain
 * reads go through load; changes go through loadToChange, which survives a damaged file, then
 * alter the value in memory and save the whole file again. Each change is checked first and may
 * end without writing. LocalGameServices calls create on signing in, ahead of the other requests.
 */
#include "services/local/local_account.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/format/json.h"
#include "engine/storage/files.h"

namespace ember {

// The JSON library finds these by their names.

static void to_json(Json& json, const GameServices::Revision& revision) {
    json = {{"description", revision.description}, {"playedTime", revision.playedTime}, {"data", revision.data}};
}

// The function at() throws when a key is missing, so an incomplete file counts as malformed and is
// not filled up with defaults. The keys have to match those of to_json above.
static void from_json(const Json& json, GameServices::Revision& revision) {
    json.at("description").get_to(revision.description);
    json.at("playedTime").get_to(revision.playedTime);
    json.at("data").get_to(revision.data);
}

static void to_json(Json& json, const LocalAccount::Score& score) {
    json = {{"points", score.points}, {"ticks", score.when.ticks}};
}

static void from_json(const Json& json, LocalAccount::Score& score) {
    json.at("points").get_to(score.points);
    json.at("ticks").get_to(score.when.ticks);
}

namespace {

namespace fs = std::filesystem;

template <class Content>
Content load(const fs::path& file) {
    // A missing file is no error: it yields an empty map, or a revision with a played time of 0.
    if (!fs::exists(file)) return {};
    try {
        return parseJson(readFile(file), file.string()).get<Content>();
    } catch (const Json::exception& error) {
        // Changes the type to invalid_argument, which loadToChange takes as the sign of damage.
        // Exceptions of other types pass through both and leave the file where it is.
        throw std::invalid_argument(fmt::format("{} is malformed: {}", file.string(), error.what()));
    }
}

template <class Content>
Content loadToChange(const fs::path& file) {
    try {
        return load<Content>(file);
    } catch (const std::invalid_argument& error) {
        logWarning("{}. It is set aside", error.what());
        // Moves scores.json, for example, to scores.json.damaged, replacing an older file of that
        // name. The next save then writes a new scores.json.
        fs::rename(file, file.string() + ".damaged");
        return {};
    }
}

void save(const fs::path& file, const Json& content) {
    writeFile(file, writeJson(content) + '\n');
}

}  // namespace

void LocalAccount::create() const {
    makeFolder(folder_);
}

GameServices::Revision LocalAccount::document(const std::string& name) const {
    return load<GameServices::Revision>(documentFile(name));
}

bool LocalAccount::keep(const std::string& name, const GameServices::Revision& revision) const {
    // A played time is the date of the copy. One dated after now was written under a clock set ahead, since moved
    // back: kept as it stands, it would refuse every copy until that date came, so any copy passes it.
    const std::int64_t kept = loadToChange<GameServices::Revision>(documentFile(name)).playedTime;
    // With 500 kept and the clock at 1000, a revision of 400 is refused, while one of 500 is
    // written, since equal times pass. With 1500 kept, ahead of the clock, even 400 is written.
    if (kept > revision.playedTime && kept <= DateTime::now().ticks) return false;
    save(documentFile(name), revision);
    return true;
}

LocalAccount::Leaderboards LocalAccount::leaderboards() const {
    return load<Leaderboards>(scoresFile());
}

void LocalAccount::addScore(const std::string& leaderboardId, Score score) const {
    auto boards = loadToChange<Leaderboards>(scoresFile());
    auto& board = boards[leaderboardId];
    // Points that are already on the board end the call before the file is written, so the earlier
    // entry keeps its date.
    if (std::ranges::count(board, score.points, &Score::points) > 0) return;

    board.push_back(score);
    std::ranges::sort(board, std::greater(), &Score::points);
    // Cuts after sorting, so the lowest entry drops out, which may be the new one. Without the
    // minimum, a short board would be padded with empty scores.
    board.resize(std::min(board.size(), scoresPerBoard));
    save(scoresFile(), boards);
}

LocalAccount::Progress LocalAccount::achievements() const {
    return load<Progress>(achievementsFile());
}

void LocalAccount::advance(const std::string& achievementId, float percent) const {
    auto progress = loadToChange<Progress>(achievementsFile());
    float& reached = progress[achievementId];
    // A new achievement starts at 0, so a report of 0 is not stored. Written as a negation, the
    // test also turns away NaN, which compares false with everything.
    if (!(percent > reached)) return;
    reached = std::min(percent, 100.0f);
    save(achievementsFile(), progress);
}

fs::path LocalAccount::documentFile(const std::string& name) const {
    // Escaped, so that no name can lead out of the folder.
    return folder_ / (escapeUrl(name) + ".saved.json");
}

}  // namespace ember
