/*
 * Draws the sprites of an SVG sheet into separate picture files and an index that packAtlas reads.
 * Sheet loads the file with its libraries, expands frames, then symmetries, and only then records
 * the ids, so that references can reach the copies. For each sprite, drawSprite builds a small SVG
 * holding the sprite and what it refers to, has rsvg-convert render it, and returns the index
 * entry. Errors are thrown through fail, and drawSheet adds the sheet and sprite to the message.
 */
#include "sprites/sheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "sprites/picture.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Node = pugi::xml_node;

template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// Splits at white space; a missing attribute gives an empty list. Numbers are read up to the first
// word that is not one, so "0,0,8,8" yields a single number and numbersIn rejects it.
template <class T = std::string>
std::vector<T> listIn(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    return {std::istream_iterator<T>(text), {}};
}

std::vector<double> numbersIn(pugi::xml_attribute attribute, std::size_t count) {
    auto numbers = listIn<double>(attribute);
    if (numbers.size() != count) fail("{}=\"{}\" needs {} numbers", attribute.name(), attribute.value(), count);
    return numbers;
}

pugi::xml_document parse(const fs::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        fail("{} at byte {} of {}", result.description(), result.offset, file.filename().string());
    // The installed rsvg-convert drops whatever uses this filter, and says nothing.
    if (document.select_node("//feDropShadow")) fail("{} uses feDropShadow", file.filename().string());
    return document;
}

/// One of the copies that `data-frames` asks for.
struct Frame {
    std::string name;
    std::size_t index;

    /// `{}` becomes the frame's name, `{a|b|c}` the choice at the frame's index (or the last one).
    std::string fillIn(std::string text) const {
        // The search resumes where the replacement begins. Braces in the text are always taken as
        // placeholders.
        for (std::size_t open = 0; (open = text.find('{', open)) != text.npos;) {
            const std::size_t close = text.find('}', open);
            if (close == text.npos) fail("\"{}\" lacks a closing brace", text);
            std::string choice = text.substr(open + 1, close - open - 1);
            if (choice.empty()) choice = name;
            // Drops one choice per step. After the last bar find gives npos, and npos + 1 is 0, so
            // nothing more is erased: "{red|blue}" is "red" at index 0 and "blue" at 1, 2 and
            // beyond.
            for (std::size_t i = 0; i < index; ++i) choice.erase(0, choice.find('|') + 1);
            text.replace(open, close - open + 1, choice.substr(0, choice.find('|')));
        }
        return text;
    }

    void applyTo(Node node) const {
        // Tested before any filling in, so data-only holds plain frame names. Without the
        // attribute the node stays in all frames.
        if (const auto only = listIn(node.attribute("data-only")); !only.empty() && !std::ranges::count(only, name)) {
            node.parent().remove_child(node);
            return;
        }
        // Plain text is filled in, but CDATA is left alone.
        if (node.type() == pugi::node_pcdata) node.set_value(fillIn(node.value()).c_str());
        for (auto attribute : node.attributes()) attribute.set_value(fillIn(attribute.value()).c_str());
        // Goes over a copy of the child list, because applyTo may remove the child it is given.
        for (Node child : std::vector<Node>(node.begin(), node.end())) applyTo(child);
    }
};

void expandFrames(Node root) {
    if (root.select_node(".//*[@data-frames]//*[@data-frames]")) fail("data-frames stands inside data-frames");
    // The matches are gathered before the tree changes, so copies that still carry data-frames are
    // not expanded again. Copies stand in the order of the names, and an empty list removes the
    // element altogether.
    for (const auto& match : root.select_nodes(".//*[@data-frames]")) {
        const Node original = match.node();
        const auto names = listIn(original.attribute("data-frames"));
        for (std::size_t i = 0; i < names.size(); ++i)
            Frame{names[i], i}.applyTo(original.parent().insert_copy_before(original, original));
        original.parent().remove_child(original);
    }
}

/// Adds the copies that `data-mirror` and `data-around` ask for, innermost first so that they can be nested.
void expandSymmetries(Node root) {
    auto matches = root.select_nodes(".//*[@data-mirror or @data-around]");
    // Reverse document order puts inner elements before those around them. An outer copy then
    // already contains the inner copies.
    matches.sort(/*reverse=*/true);
    for (const auto& match : matches) {
        const Node original = match.node();
        const auto addCopy = [&](const std::string& transform) {
            // The transform goes on a group around the copy, so it applies after the element's own
            // transform and about the origin. Groups go in before the original and are painted
            // beneath it.
            Node group = original.parent().insert_child_before("g", original);
            group.append_attribute("transform") = transform.c_str();
            group.append_copy(original);
        };
        if (original.attribute("data-mirror")) addCopy("scale(-1 1)");
        // The original is the copy at 0 degrees: a count of 4 adds 90, 180 and 270. A missing
        // attribute counts as 0 and adds none. If the element also has data-mirror, its mirrored
        // copy is not rotated; nest two elements for that.
        const int count = original.attribute("data-around").as_int();
        for (int i = 1; i < count; ++i) addCopy(fmt::format("rotate({})", 360.0 * i / count));
    }
}

/// A sheet together with the libraries it includes.
class Sheet {
public:
    explicit Sheet(const fs::path& file) : document_(parse(file)), root_(document_.document_element()) {
        // Libraries go into defs, where their content is not drawn by itself and sprites() does
        // not find it. They are added before the expansion, so their frames and symmetries work as
        // well.
        Node included = root_.prepend_child("defs");
        for (const auto& library : listIn(root_.attribute("data-include"))) {
            const auto source = parse(file.parent_path() / library);
            for (Node child : source.document_element()) included.append_copy(child);
        }
        expandFrames(root_);
        expandSymmetries(root_);
        // Runs after the expansions, so an id inside data-frames needs a placeholder to differ
        // between frames, and an element that is mirrored or rotated can neither have nor contain
        // one.
        for (const auto& match : root_.select_nodes(".//*[@id]")) {
            const std::string id = match.node().attribute("id").value();
            if (!elements_.emplace(id, match.node()).second) fail("the id \"{}\" is given twice", id);
        }
    }

    // Looks at direct children of the root only, so an ancestor's transform or style never has to
    // be carried along.
    pugi::xpath_node_set sprites() const { return root_.select_nodes("*[@data-box or @data-size]"); }

    /// The sprite's own setting, else the sheet's, else the battle's 64.
    double setting(Node sprite, const char* name) const {
        return sprite.attribute(name).as_double(root_.attribute(name).as_double(64));
    }

    /// Writes into `svg` the sprite, the style rules and whatever they refer to.
    void extract(Node sprite, Node svg) const {
        // Collected in full before defs is written, so an element that is referred to several
        // times is copied once.
        std::set<Node> needed;
        for (const auto& style : root_.select_nodes(".//style")) {
            svg.append_copy(style.node());
            collectReferences(style.node(), needed);
        }
        collectReferences(sprite, needed);
        Node defs = svg.append_child("defs");
        for (Node element : needed) defs.append_copy(element);
        svg.append_copy(sprite);
    }

private:
    void collectReferences(Node node, std::set<Node>& needed) const {
        const auto follow = [&](const std::string& id) {
            const auto found = elements_.find(id);
            if (found == elements_.end()) fail("nothing has the id \"{}\"", id);
            // Following an element only when it is new also ends the recursion when references
            // form a circle.
            if (needed.insert(found->second).second) collectReferences(found->second, needed);
        };
        const auto followUrls = [&](const std::string& text) {
            constexpr std::string_view opening = "url(#";
            for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
                at += opening.size();
                follow(text.substr(at, text.find(')', at) - at));
            }
        };
        if (const std::string target = node.attribute("href").value(); target.starts_with('#'))
            follow(target.substr(1));
        // The value holds the text of a style rule; for an element it is empty.
        followUrls(node.value());
        for (auto attribute : node.attributes()) followUrls(attribute.value());
        for (Node child : node) collectReferences(child, needed);
    }

    // Declared before root_, which is initialised from it. The nodes in root_ and elements_ are
    // handles into this document and live no longer than it does.
    pugi::xml_document document_;
    Node root_;
    std::map<std::string, Node> elements_;
};

/// The part of the drawing that becomes the sprite, in the sheet's coordinates.
struct Box {
    double left, top, width, height;
    double pivotX = 0, pivotY = 0;
};

// With data-size the box starts at 0, 0 and its pivot is the centre. With data-box the pivot is
// the sheet's origin, wherever the box lies. If both are given, data-size wins.
Box boxOf(Node sprite) {
    if (const auto attribute = sprite.attribute("data-size")) {
        const auto size = numbersIn(attribute, 2);
        return {0, 0, size[0], size[1], size[0] / 2, size[1] / 2};
    }
    const auto box = numbersIn(sprite.attribute("data-box"), 4);
    return {box[0], box[1], box[2], box[3]};
}

Picture rasterise(const pugi::xml_document& drawing, const fs::path& output) {
    const fs::path input = fs::path(output).replace_extension("svg");
    if (!drawing.save_file(input.c_str(), "", pugi::format_raw)) fail("cannot write {}", input.string());

    const char* command[] = {"rsvg-convert", "--output", output.c_str(), input.c_str(), nullptr};
    pid_t process = 0;
    int status = 0;
    // The spawn reports its error as a non-zero return. A non-zero status covers both a failing
    // exit code and death by a signal.
    if (posix_spawnp(&process, command[0], nullptr, nullptr, const_cast<char**>(command), environ) != 0 ||
        waitpid(process, &status, 0) != process || status != 0)
        fail("rsvg-convert failed");
    fs::remove(input);
    return Picture::load(output);
}

/// Draws one sprite and returns its entry in the index.
nlohmann::json drawSprite(const Sheet& sheet, Node sprite, const fs::path& folder) {
    const Box box = boxOf(sprite);
    const double density = sheet.setting(sprite, "data-density");
    // Pixels per unit of the sheet: density 128 with unit 64 gives 2, so a box 30 wide becomes 60
    // pixels.
    const double scale = density / sheet.setting(sprite, "data-unit");
    const auto pixels = [scale](double length) { return std::lround(length * scale); };

    pugi::xml_document drawing;
    Node svg = drawing.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = pixels(box.width);
    svg.append_attribute("height") = pixels(box.height);
    svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.left, box.top, box.width, box.height).c_str();
    // Width and height are rounded separately, so their ratio can differ slightly from the box's.
    // "none" stretches the box over all the pixels instead of leaving a strip clear.
    svg.append_attribute("preserveAspectRatio") = "none";
    sheet.extract(sprite, svg);

    fs::path file = folder / fmt::format("{}.png", sprite.attribute("id").value());
    const Picture picture = rasterise(drawing, file);
    if (picture.isBlank()) fail("nothing is drawn inside its box");

    if (const std::string format = sprite.attribute("data-picture").value(); !format.empty()) {
        if (format != "jpg" && format != "png") fail("data-picture=\"{}\" is neither jpg nor png", format);
        if (format == "jpg") {
            fs::remove(file);
            // replace_extension changes `file` itself, so the index below names the JPEG.
            picture.save(file.replace_extension(format));
        }
        return {{"picture", file.filename()}};
    }

    // The pivot is a fraction of the box, with y turned to count from the bottom: box "-32 -48 64
    // 64" gives 32/64 = 0.5 and 1 - 48/64 = 0.25.
    nlohmann::json entry = {{"file", file.filename()},
                            {"pivot", {(box.pivotX - box.left) / box.width, 1 - (box.pivotY - box.top) / box.height}},
                            {"pixelsPerUnit", density}};
    if (const auto border = sprite.attribute("data-border"))
        for (double side : numbersIn(border, 4)) entry["border"].push_back(pixels(side));
    return entry;
}

}  // namespace

void drawSheet(const fs::path& source, const fs::path& folder) {
    // Says where the work stands, for the message in the catch below; it names the sheet alone
    // until the first sprite begins.
    std::string place = source.string();
    try {
        const Sheet sheet(source);
        if (sheet.sprites().empty()) fail("no element has a data-box or a data-size");
        fs::create_directories(folder);

        nlohmann::json index;
        for (const auto& match : sheet.sprites()) {
            const std::string id = match.node().attribute("id").value();
            if (id.empty()) fail("a sprite has no id");
            place = fmt::format("{}: sprite \"{}\"", source.string(), id);
            // The key is the sheet's directory and the id, as in "units/tank"; packAtlas takes the
            // part before the slash as the group.
            index[source.parent_path().filename() / id] = drawSprite(sheet, match.node(), folder);
        }
        // Written after all sprites have succeeded. The flush makes a failed write show in the
        // stream's state before it is tested.
        if (!(std::ofstream(folder / sheetIndexName) << index << std::flush)) fail("cannot write the index");
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

}  // namespace ember
