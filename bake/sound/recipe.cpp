/*
 * Turns the text of a recipe into a checked SoundRecipe for one variant. readRecipe first gets the
 * number of variants from variantsOf, then takes the text line by line: it cuts the comment, puts
 * in the variant's choices, splits the words and acts on the first one. A layer line opens a
 * layer, and the synth and effect lines after it belong to that layer, so their order matters.
 * What depends on the whole recipe is checked after the last line. Errors go through reject, and
 * those found in a line are wrapped with its number.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <map>
#include <regex>

#include "terrain/text_file.h"

namespace ember {
namespace {

// In seconds. It limits a synth's duration and a layer's start and spacing as well as the whole
// sound.
constexpr float longestSound = 30;

/// The effects that a layer may use, with how many values each takes. Mastering (normalising, the final fades and the
/// loop's seam) is the baker's job, so it is not among them.
const std::map<std::string_view, std::pair<int, int>> effects{
    {"allpass", {2, 2}},  {"band", {1, 2}},      {"bandpass", {1, 2}},  {"bandreject", {1, 2}}, {"bass", {1, 3}},
    {"chorus", {7, 13}},  {"compand", {2, 4}},   {"contrast", {0, 1}},  {"delay", {1, 1}},      {"echo", {4, 10}},
    {"echos", {4, 10}},   {"equalizer", {3, 3}}, {"fade", {1, 4}},      {"flanger", {0, 7}},    {"gain", {1, 1}},
    {"highpass", {1, 2}}, {"lowpass", {1, 2}},   {"overdrive", {0, 2}}, {"pad", {1, 2}},        {"phaser", {6, 6}},
    {"pitch", {1, 1}},    {"reverb", {0, 7}},    {"reverse", {0, 0}},   {"sinc", {1, 1}},       {"speed", {1, 1}},
    {"treble", {1, 3}},   {"tremolo", {1, 2}},   {"trim", {1, 2}},      {"vol", {1, 1}},
};

/// Filters whose first value is a frequency that must be heard.
constexpr std::string_view filters[] = {"allpass",  "band",    "bandpass", "bandreject",
                                        "highpass", "lowpass", "equalizer"};

// readSynth knows the noises by the ending "noise" and refuses them a frequency, so a new name
// here must keep to that.
constexpr std::string_view waves[] = {"sine", "square",     "triangle",  "sawtooth",   "trapezium",
                                      "exp",  "whitenoise", "pinknoise", "brownnoise", "tpdfnoise"};

/// A number with an optional unit (k for kilohertz, q, o, h, s, t, p for widths and times, dB, %), or several joined
/// as sox joins them: a sweep "800-200", "800:200", or a list "0.01,0.2". Fade types and chorus shapes are words.
bool isValue(std::string_view word) {
    // Static, so that the patterns are compiled once. The whole word must match: "3k", ".5" and
    // "800-200" pass, but "5." does not, because a digit must follow the point.
    static const std::regex value(
        R"([-+]?[0-9]*\.?[0-9]+(k|q|o|h|s|t|p|dB|%)?([-:+/,][-+]?[0-9]*\.?[0-9]+(k|q|o|h|s|t|p|dB|%)?)*)");
    static const std::regex word_(R"(q|h|t|l|p|-s|-t|-n|-l|-h|-q|-w|-r|sin|tri)");
    const std::string text(word);
    return std::regex_match(text, value) || std::regex_match(text, word_);
}

// Both limits are themselves allowed: with 0 and 30, the word "30" passes.
float seconds(std::string_view word, float least, float most) {
    const float value = parseNumber(word);
    if (value < least || value > most) reject("{} is not between {} and {} seconds", word, least, most);
    return value;
}

/// The leading number of a value such as "800-200" or "3k", in hertz.
float leadingHertz(std::string_view word) {
    // checkHertz has already split a sweep, so this sees one end of it. The search starts at the
    // second character. For "3k" it stops at the k, and 3 becomes 3000; units other than k leave
    // the number as it is.
    std::size_t end = word.find_first_not_of("+-0123456789.", 1);
    const float number = parseNumber(word.substr(0, end == std::string_view::npos ? word.size() : end));
    return end != std::string_view::npos && word[end] == 'k' ? number * 1000 : number;
}

// Both ends of a sweep must lie in the range: "800-200" passes, while "3k-30k" is refused because
// its second part is 30000.
void checkHertz(std::string_view word) {
    for (const std::string& part : split(word, "-:+/"))
        if (const float hertz = leadingHertz(part); hertz < 10 || hertz > 20000)
            reject("{} is not a frequency between 10 and 20000 Hz", word);
}

// The word "synth" itself is dropped: "synth 0.5 sine 800-200" gives "0.5", "sine", "800-200". The
// result therefore has the seconds first and the wave second, and is never empty, which readRecipe
// relies on to tell whether a layer has its synth.
std::vector<std::string> readSynth(const std::vector<std::string>& words) {
    if (words.size() < 3) reject("synth needs its seconds and a wave");
    seconds(words[1], 0.001f, longestSound);
    if (std::ranges::find(waves, words[2]) == std::end(waves)) reject("\"{}\" is no wave that synth makes", words[2]);
    for (std::size_t i = 3; i < words.size(); ++i) checkHertz(words[i]);
    if (words[2].ends_with("noise") && words.size() > 3) reject("{} takes no frequency", words[2]);
    return {words.begin() + 1, words.end()};
}

SoundStep readEffect(int line, const std::vector<std::string>& words) {
    const auto effect = effects.find(words[0]);
    if (effect == effects.end()) reject("\"{}\" is no effect", words[0]);
    const auto [least, most] = effect->second;
    // The effect's name is not counted: "lowpass 3k 0.7q" has two values, the most that lowpass
    // takes.
    const int count = static_cast<int>(words.size()) - 1;
    if (count < least || count > most) reject("{} takes {} to {} values, not {}", words[0], least, most, count);
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!isValue(words[i])) reject("\"{}\" is no value of {}", words[i], words[0]);
    // words[1] exists here, because the table asks at least one value of each of these filters.
    if (std::ranges::find(filters, words[0]) != std::end(filters)) checkHertz(words[1]);
    return {line, words};
}

SoundLayer readLayer(const std::vector<std::string>& words) {
    if (words.size() < 2) reject("a layer needs a name");
    SoundLayer layer{.name = words[1]};
    for (std::size_t i = 2; i < words.size(); ++i) {
        // Moves i on to the value, so the loop's own step then reaches the next option, and
        // words[i] in a later message is the value. For "layer tail at", i becomes 3, the number
        // of words, and the message names "at".
        const auto value = [&] {
            if (++i == words.size()) reject("\"{}\" needs a value", words[i - 1]);
            return words[i];
        };
        if (words[i] == "at") {
            layer.at = seconds(value(), 0, longestSound);
        } else if (words[i] == "repeat") {
            const float times = parseNumber(value());
            // The range is tested before the cast, so the number fits an int. 2.5 is refused
            // because it comes back from the cast as 2.
            if (times < 1 || times > 64 || times != static_cast<float>(static_cast<int>(times)))
                reject("repeat {} is not a whole number from 1 to 64", words[i]);
            layer.times = static_cast<int>(times);
        } else if (words[i] == "every") {
            layer.every = seconds(value(), 0.001f, longestSound);
        } else if (words[i] == "steady") {
            layer.steady = true;
        } else {
            reject("\"{}\" is none of: at, repeat, every, steady", words[i]);
        }
    }
    // Checked after the loop because "every" may stand after "repeat". The least spacing accepted
    // is 0.001, so 0 means that none was given.
    if (layer.times > 1 && layer.every == 0) reject("layer {} repeats without \"every\"", layer.name);
    return layer;
}

/// The text with each "{a|b|c}" replaced by the choice of this variant.
std::string chooseVariant(std::string_view text, int variants, int variant) {
    std::string chosen;
    for (std::size_t at = 0; at < text.size();) {
        // Without a further brace, open is npos, and the next line appends all that remains before
        // the loop ends.
        const std::size_t open = text.find('{', at);
        chosen += text.substr(at, open - at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) reject("a \"{{\" is not closed");
        const std::string_view options = text.substr(open + 1, close - open - 1);
        const auto choices = split(options, "|");
        // A recipe without variants counts as having one, so "{a}" gives "a" there and "{a|b}" is
        // refused. With two variants, "lowpass {800|1200}" becomes "lowpass 1200" for variant 1.
        // The match also keeps the index below in range, as long as variant is less than the
        // number of variants.
        if (static_cast<int>(choices.size()) != std::max(variants, 1))
            reject("\"{{{}}}\" has {} choices for {} variants", options, choices.size(), variants);
        chosen += choices[static_cast<std::size_t>(variant)];
        at = close + 1;
    }
    return chosen;
}

}  // namespace

// Works on the raw text, before choices are filled in, because chooseVariant needs this number to
// check them. Without a variants line the answer is 0, and otherwise 2 to 9.
int variantsOf(std::string_view text) {
    int variants = 0;
    forEachLine(text, [&](std::string_view line) {
        const auto words = split(line);
        if (words[0] != "variants") return;
        if (words.size() != 2) reject("variants takes one number");
        const float count = parseNumber(words[1]);
        if (count < 2 || count > 9 || count != static_cast<float>(static_cast<int>(count)))
            reject("variants {} is not a whole number from 2 to 9", words[1]);
        variants = static_cast<int>(count);
    });
    return variants;
}

SoundRecipe readRecipe(std::string_view text, int variant) {
    SoundRecipe recipe{.variants = variantsOf(text)};
    int number = 0;
    // A text that ends in a newline has one more, empty line, where start equals the size. That
    // line leaves by the continue and misses the break at the bottom; start is then size + 1,
    // which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        // The comment is cut off before the choices are made, so braces in a comment are not read.
        // Empty lines are counted too, which keeps the numbers in messages true to the text.
        const std::string line = within(fmt::format("line {}", number), [&] {
            const std::string_view raw = text.substr(start, end - start);
            return chooseVariant(raw.substr(0, raw.find("//")), recipe.variants, variant);
        });
        start = end + 1;
        const auto words = split(line);
        if (words.empty()) continue;
        within(fmt::format("line {}", number), [&] {
            // A variants line is passed over, since variantsOf has already read it. A word such as
            // "length" with the wrong number of values fits no branch of its own and is refused
            // further down.
            const std::string& key = words[0];
            if (key == "length" && words.size() == 2) {
                recipe.length = seconds(words[1], 0.01f, longestSound);
            } else if (key == "loop" && words.size() == 1) {
                recipe.loop = true;
            } else if (key == "variants") {
            } else if (key == "peak" && words.size() == 2) {
                recipe.peak = parseNumber(words[1]);
                if (recipe.peak > -1 || recipe.peak < -40) reject("peak {} is not between -40 and -1 dBFS", words[1]);
            } else if (key == "layer") {
                recipe.layers.push_back(readLayer(words));
            } else if (recipe.layers.empty()) {
                reject("\"{}\" stands before the first layer, or has the wrong number of values", key);
            } else if (key == "synth") {
                if (!recipe.layers.back().synth.empty()) reject("layer {} has two synths", recipe.layers.back().name);
                recipe.layers.back().synth = readSynth(words);
            } else {
                // An effect needs a wave to work on, so the synth must come first in its layer.
                // Effects keep the order of their lines.
                if (recipe.layers.back().synth.empty())
                    reject("layer {} begins without synth", recipe.layers.back().name);
                recipe.layers.back().effects.push_back(readEffect(number, words));
            }
        });
        if (end == text.size()) break;
    }
    // These checks wait for the end because "length" and "loop" may stand after the layers. A
    // given length is at least 0.01, so 0 means that it is missing.
    if (recipe.length == 0) reject("the recipe gives no length");
    if (recipe.layers.empty()) reject("the recipe has no layer");
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.synth.empty()) reject("layer {} has no synth", layer.name);
        if (layer.steady && !recipe.loop) reject("layer {} is steady, but the sound does not loop", layer.name);
        if (layer.at >= recipe.length) reject("layer {} begins at {}, after the sound's end", layer.name, layer.at);
    }
    return recipe;
}

}  // namespace ember
