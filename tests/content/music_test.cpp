/*
 * Finds the pieces of music that the sources name, measures their baked recordings and holds them
 * to limits of length, loudness and peak. The names are gathered from the source text and the
 * measuring is done once per process, so the first two tests share one list. The scores are
 * checked apart from the recordings, by the header lines and directives in their text alone. The
 * last fixture runs the baking program itself on faulty scores and reads what it writes to its
 * error stream.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/loudness.h"
#include "level/engine_audio.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One measured recording: its length, its integrated loudness in LUFS and its peak in decibels.
struct Piece {
    std::string name;
    double seconds = 0;
    double lufs = 0;
    double peak = 0;
};

std::string textOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Every piece that the code names, with the playlist's pattern filled in for each of its tracks.
std::set<std::string> namedPieces() {
    // The first group stops at a brace and the second takes the placeholder, so "Music/track{:02}"
    // splits into "track" and "{:02}". The closing quote keeps out longer strings that only begin
    // this way.
    const std::regex name(R"re("Music/(\w+)(\{[^}]*\})?")re");
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / "src")) {
        if (!file.is_regular_file()) continue;
        const std::string text = textOf(file);
        for (std::sregex_iterator match(text.begin(), text.end(), name), end; match != end; ++match) {
            if (!(*match)[2].matched) names.insert((*match)[1]);
            // A placeholder is filled with the numbers from 1 on: "track{:02}" gives track01,
            // track02 and so forth. The pattern is known only at run time, so fmt needs runtime()
            // in place of its compile-time check.
            for (int track = 1; (*match)[2].matched && track <= EngineAudio::MAX_TRACK_COUNT; ++track)
                names.insert(fmt::format(fmt::runtime((*match)[1].str() + (*match)[2].str()), track));
        }
    }
    return names;
}

/// Every piece that the game plays, as baked and measured.
const std::vector<Piece>& bakedPieces() {
    // Decoding and measuring run on the first call only, and later calls get the same list. A
    // missing file is therefore reported in whichever test asks first.
    static const std::vector<Piece> pieces = [] {
        std::vector<Piece> measured;
        for (const std::string& name : namedPieces()) {
            const fs::path file = bakedAssets() / "Music" / (name + ".ogg");
            if (!fs::exists(file)) {
                ADD_FAILURE() << "There is no " << file;
                continue;
            }
            const Recording recording = readRecording(file);
            measured.push_back({name, recording.seconds(), integratedLoudness(recording), peakDecibels(recording)});
        }
        return measured;
    }();
    return pieces;
}

/// The battle tracks run for a minute at least; the victories are fanfares that the level waits for before it is left.
TEST(Music, EveryPieceThatTheCodeNamesIsBakedAndLastsAsLongAsItsPlaceNeeds) {
    const std::map<std::string, std::pair<double, double>> lengths = {
        {"menu", {45, 240}}, {"map", {45, 240}}, {"victory", {4, 12}}, {"victory_flawless", {5, 14}}};
    // A missing recording shortens the list and stops the test here, ahead of the lookups at the
    // end, which need both victories to be present. Naming a new piece in the sources changes this
    // number too.
    ASSERT_EQ(bakedPieces().size(), 22u);
    for (const Piece& piece : bakedPieces()) {
        // Names outside the table, the battle tracks among them, must last 60 to 300 seconds.
        const auto [shortest, longest] =
            lengths.contains(piece.name) ? lengths.at(piece.name) : std::pair<double, double>{60, 300};
        EXPECT_GE(piece.seconds, shortest) << piece.name;
        EXPECT_LE(piece.seconds, longest) << piece.name;
    }
    const auto seconds = [](std::string_view name) {
        return std::ranges::find(bakedPieces(), name, &Piece::name)->seconds;
    };
    EXPECT_GT(seconds("victory_flawless"), seconds("victory")) << "the grander fanfare is cut short";
}

TEST(Music, AllPiecesAreEquallyLoudAndNoneClips) {
    // Comparing the two extremes bounds every pair: with -17.0 and -14.5 LUFS the spread is 2.5,
    // which passes.
    const auto [quietest, loudest] = std::ranges::minmax(bakedPieces(), {}, &Piece::lufs);
    EXPECT_LE(loudest.lufs - quietest.lufs, 3.0)
        << loudest.name << " is " << loudest.lufs << " LUFS, " << quietest.name << " is " << quietest.lufs;
    for (const Piece& piece : bakedPieces()) EXPECT_LT(piece.peak, -1.0) << piece.name;
}

/// What a score says of itself in its header and directives.
struct Score {
    std::string title, key, meter, tempo;
    std::set<std::string> instruments;
    bool percussion = false;
};

Score scoreOf(const fs::path& file) {
    Score score;
    std::istringstream text(textOf(file));
    // Only the program number is captured, so one that serves both melody and chords counts as a
    // single instrument.
    const std::regex instrument(R"(%%MIDI (?:program|chordprog|bassprog) (\d+))");
    for (std::string line; std::getline(text, line);) {
        std::smatch match;
        if (line.starts_with("T:")) score.title = line.substr(2);
        // Key, meter and tempo keep their first value, so a change in the middle of the tune does
        // not alter how the score is described. A later title line replaces an earlier one.
        if (line.starts_with("K:") && score.key.empty()) score.key = line.substr(2);
        if (line.starts_with("M:") && score.meter.empty()) score.meter = line.substr(2);
        if (line.starts_with("Q:") && score.tempo.empty()) score.tempo = line.substr(2);
        if (std::regex_search(line, match, instrument)) score.instruments.insert(match[1]);
        score.percussion |= line.starts_with("%%MIDI drumon");
    }
    return score;
}

TEST(Music, EachBattleTrackHasATitleAndPaceOfItsOwnAndABandWithDrums) {
    std::map<std::string, std::string> titles, paces;
    for (int track = 1; track <= EngineAudio::MAX_TRACK_COUNT; ++track) {
        const std::string name = fmt::format("track{:02}", track);
        const Score score = scoreOf(fs::path(SOURCE_FOLDER) / "assets/music" / (name + ".abc"));
        EXPECT_GE(score.instruments.size(), 3u) << name;
        EXPECT_TRUE(score.percussion) << name;
        // Tracks may share a key, a meter or a tempo, as long as the three together differ.
        const std::string pace = score.key + " " + score.meter + " " + score.tempo;
        // A failed emplace leaves the earlier entry in place, so the message can name the track
        // that already has the title.
        EXPECT_TRUE(titles.emplace(score.title, name).second) << name << " has the title of " << titles[score.title];
        EXPECT_TRUE(paces.emplace(pace, name).second) << name << " has the key and tempo of " << paces[pace];
    }
}

class MusicBaker : public testing::Test {
protected:
    /// Bakes a score of this text. Returns what the baker said, which is empty when it succeeded.
    std::string bake(std::string_view score) {
        std::ofstream(folder / "broken.abc") << score;
        // The error stream goes to a file because std::system returns only a status.
        const auto command =
            fmt::format("'{}' abc2midi fluidsynth no-bank '{}' '{}' 2>'{}'",
                        (bakedAssets().parent_path() / "bake/bake_music").string(), (folder / "broken.abc").string(),
                        (folder / "broken.ogg").string(), (folder / "errors").string());
        if (std::system(command.c_str()) == 0) return "";
        std::ostringstream text;
        text << std::ifstream(folder / "errors").rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(MusicBaker, ABrokenScoreFailsTheBakeAndIsNamed) {
    const char* header = "X:1\nT:Broken\nM:4/4\nL:1/8\nK:C\n";
    // In the second case voice 1 lasts 16 eighths, or 8 quarters, and voice 2 only 8 eighths, or 4
    // quarters, so the voices end apart.
    const std::pair<std::string, std::string> cases[] = {
        {"CDEF G^^^ A|", "Malformed note"},
        {"V:1\nCDEF GABc|CDEF GABc|\nV:2\nC,8|\n", "quarter notes long"},
        {"CDEF !fortissimoo! GABc|", "ignored"},
    };
    for (const auto& [body, complaint] : cases) {
        const std::string said = bake(header + body);
        EXPECT_THAT(said, HasSubstr("broken.abc")) << body;
        EXPECT_THAT(said, HasSubstr(complaint)) << body;
        // The cases share a folder, so a recording left behind by one would also fail the cases
        // after it.
        EXPECT_FALSE(fs::exists(folder / "broken.ogg")) << body;
    }
    // Without an X: line the text holds no tune to convert.
    EXPECT_THAT(bake("T:No number\nK:C\nCDEF|\n"), HasSubstr("No tune processed"));
}

}  // namespace
}  // namespace ember
