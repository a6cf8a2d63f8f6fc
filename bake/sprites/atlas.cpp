/*
 * Packs drawn sprites onto shared pages and writes a table for each group that says where they
 * landed. packAtlas reads the index that drawSheet left in each folder, copies stand-alone
 * pictures straight through and hands the rest to layOut. That sorts the sprites, lets a Skyline
 * per page find their places, and pastes them once the page heights are known. Page, left and top
 * travel back inside the Sprite objects, so the tables can be written only after layOut has run.
 */
#include "sprites/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "sprites/picture.h"
#include "sprites/sheet.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// In pixels, for both width and height; Skyline counts in cells, of which this makes 1024.
constexpr int largestPage = 4096;
/// The renderer halves pages up to twice, so sprites lie on a grid of four pixels and keep a margin of one cell.
constexpr int cell = 4;

struct Sprite {
    std::string name;
    json entry;
    Picture picture;
    int page = 0, left = 0, top = 0;
};

// Rounds up to whole cells and adds a margin cell on both sides: 30 pixels take 8 + 2 = 10 cells,
// 33 take 9 + 2 = 11.
int cellsFor(int pixels) {
    return (pixels + cell - 1) / cell + 2;
}

/// A page being filled from the top. It knows, in cells, how far down each column is taken.
class Skyline {
public:
    explicit Skyline(int columns) : taken_(columns) {}

    /// Puts the sprite as high as it fits, if it fits.
    bool place(Sprite& sprite) {
        const int columns = cellsFor(sprite.picture.width()), rows = cellsFor(sprite.picture.height());
        int bestColumn = 0, bestRow = largestPage;
        // A sprite rests on the deepest column beneath it. Only a strictly higher row replaces the
        // best, so ties go to the left. If the sprite is wider than the page, the loop never runs
        // and bestRow stays so large that the height test below refuses it.
        for (int column = 0; column + columns <= std::ssize(taken_); ++column) {
            const int row = std::ranges::max(std::span(taken_).subspan(column, columns));
            if (row >= bestRow) continue;
            bestColumn = column;
            bestRow = row;
        }
        if ((bestRow + rows) * cell > largestPage) return false;
        // Gaps under the sprite count as taken from here on. A refused sprite returns before this
        // line and leaves the page unchanged.
        std::fill_n(taken_.begin() + bestColumn, columns, bestRow + rows);
        sprite.left = (bestColumn + 1) * cell;
        sprite.top = (bestRow + 1) * cell;
        return true;
    }

    // The height is that of the deepest column, so ask for it after the last sprite is placed.
    Picture blankPage() const { return {static_cast<int>(taken_.size()) * cell, std::ranges::max(taken_) * cell}; }

private:
    std::vector<int> taken_;
};

/// The width, in cells, of a roughly square page that holds all the sprites.
int columnsFor(std::span<const Sprite> sprites) {
    int area = 0, widest = 0;
    for (const Sprite& sprite : sprites) {
        area += cellsFor(sprite.picture.width()) * cellsFor(sprite.picture.height());
        widest = std::max(widest, cellsFor(sprite.picture.width()));
    }
    // Room for gaps: 100 sprites of 10 by 10 cells cover 10000 cells, which gives 100 * 1.1 = 110
    // columns.
    constexpr double slack = 1.1;
    return std::min(std::max(widest, static_cast<int>(std::sqrt(area) * slack)), largestPage / cell);
}

std::vector<Picture> layOut(std::vector<Sprite>& sprites) {
    // Tall sprites first, which wastes less under the skyline; the stable sort keeps equal heights
    // in their given order. This reorders the caller's vector.
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.picture.height(); });
    const int columns = columnsFor(sprites);
    std::vector<Skyline> skylines;
    for (Sprite& sprite : sprites) {
        while (sprite.page < std::ssize(skylines) && !skylines[sprite.page].place(sprite)) ++sprite.page;
        // Reached when no existing page has room. A sprite that fails even on an empty page can
        // fit nowhere.
        if (sprite.page == std::ssize(skylines) && !skylines.emplace_back(columns).place(sprite))
            throw std::runtime_error(fmt::format("sprite \"{}\" is larger than a page", sprite.name));
    }

    std::vector<Picture> pages;
    pages.reserve(skylines.size());
    for (const Skyline& skyline : skylines) pages.push_back(skyline.blankPage());
    for (Sprite& sprite : sprites) {
        // Must come before the paste, so that the margin repeats the bled colours too.
        sprite.picture.bleedColours();
        pages[sprite.page].paste(sprite.picture, sprite.left, sprite.top, cell);
    }
    return pages;
}

// "units/tank" gives "units"; a name without a slash is its own group.
std::string groupOf(const std::string& sprite) {
    return sprite.substr(0, sprite.find('/'));
}

}  // namespace

void packAtlas(const std::string& name, const fs::path& baked, std::span<const fs::path> drawn) {
    std::vector<Sprite> sprites;
    std::map<std::string, json> tables;
    std::map<std::string, fs::path> origins;
    for (const fs::path& folder : drawn) {
        const json index = json::parse(std::ifstream(folder / sheetIndexName));
        for (const auto& [sprite, entry] : index.items()) {
            if (const auto [first, isNew] = origins.emplace(sprite, folder.filename()); !isNew)
                throw std::runtime_error(fmt::format("sprite \"{}\" is in both {} and {}", sprite,
                                                     first->second.string(), folder.filename().string()));
            const fs::path pictures = baked / "pictures" / groupOf(sprite);
            // The copy below needs an existing directory, or it would create a file by that name.
            fs::create_directories(pictures);
            // Gives a table even to a group that has nothing but stand-alone pictures. Clearing it
            // again for the next sprite loses nothing, as entries are added after the layout.
            tables[groupOf(sprite)]["sprites"] = json::object();
            if (entry.contains("picture"))
                fs::copy(folder / entry["picture"], pictures, fs::copy_options::overwrite_existing);
            else
                sprites.push_back({sprite, entry, Picture::load(folder / entry["file"])});
        }
    }

    fs::create_directories(baked / "atlas" / name);
    json pageFiles = json::array();
    for (const Picture& page : layOut(sprites)) {
        // The size is read before the push, so names start at page-0 and a sprite's page number
        // indexes this array.
        pageFiles.push_back(fmt::format("{}/page-{}.png", name, pageFiles.size()));
        page.save(baked / "atlas" / pageFiles.back());
    }

    for (Sprite& sprite : sprites) {
        sprite.entry.erase("file");
        sprite.entry["page"] = sprite.page;
        sprite.entry["rect"] = {sprite.left, sprite.top, sprite.picture.width(), sprite.picture.height()};
        tables[groupOf(sprite.name)]["sprites"][sprite.name] = sprite.entry;
    }
    for (auto& [group, table] : tables) {
        // Each table lists all pages of the atlas, used by the group or not, because page numbers
        // count across the whole atlas.
        table["pages"] = pageFiles;
        const fs::path file = baked / "atlas" / (group + ".json");
        if (!(std::ofstream(file) << table << '\n')) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ember
