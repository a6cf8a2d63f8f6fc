#include "sound/effect.h"

#include <fmt/format.h>

#include <algorithm>

#include "sound/recipe.h"
#include "sound/tools.h"
#include "terrain/text_file.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// A quarter of a short loop, at most 0.1 seconds, is its crossfade.
float crossfadeOf(const SoundRecipe& recipe) {
    return std::min(0.1f, recipe.length / 4);
}

/// sox seeds its noise alike in every run, so each noise layer and variant starts at a different place in it.
float noiseOffset(int layer, int variant) {
    return 0.0173f * static_cast<float>(layer + 1) + 0.0791f * static_cast<float>(variant);
}

fs::path renderLayer(const SoundRecipe& recipe, const SoundLayer& layer, int index, int variant,
                     const WorkFolder& work) {
    std::vector<std::string> synth = layer.synth;
    if (layer.steady) synth[0] = decimal(recipe.length + crossfadeOf(recipe));
    const bool isNoise = synth[1].ends_with("noise");
    const float offset = isNoise ? noiseOffset(index, variant) : 0;
    synth[0] = decimal(parseNumber(synth[0]) + offset);

    const fs::path file = work / fmt::format("layer{}.wav", index);
    std::vector<std::string> words{"sox", "-R", "-n"};
    std::ranges::copy(workingFormat(file), std::back_inserter(words));
    words.emplace_back("synth");
    std::ranges::copy(synth, std::back_inserter(words));
    if (isNoise) words.insert(words.end(), {"trim", decimal(offset)});
    // A wave comes at full scale; filters and drive need room to ring over it. Mastering restores the level.
    words.insert(words.end(), {"gain", "-12"});
    for (const SoundStep& step : layer.effects) {
        std::ranges::copy(step.words, std::back_inserter(words));
        // Drive comes out at full scale, and a filter after it would ring past that.
        if (step.words[0] == "overdrive") words.insert(words.end(), {"gain", "-6"});
    }
    if (layer.steady) {
        // Faded last, so that nothing after the fade, such as drive's offset, starts the loop off zero.
        const float fadeSeconds = crossfadeOf(recipe);
        const std::string fade = decimal(fadeSeconds);
        words.insert(words.end(), {"trim", "0", decimal(recipe.length + fadeSeconds), "fade", "q", fade, "-0", fade});
    }
    within(fmt::format("layer {}", layer.name), [&] { run(words); });
    return file;
}

/// The layer's copies, each delayed to where it sounds.
std::vector<fs::path> placeLayer(const SoundLayer& layer, const fs::path& sound, int index, const WorkFolder& work) {
    std::vector<fs::path> copies;
    for (int time = 0; time < layer.times; ++time) {
        const float start = layer.at + layer.every * static_cast<float>(time);
        if (start == 0) {
            copies.push_back(sound);
            continue;
        }
        copies.push_back(work / fmt::format("layer{}_{}.wav", index, time));
        std::vector<std::string> words{"sox", sound.string()};
        std::ranges::copy(workingFormat(copies.back()), std::back_inserter(words));
        words.insert(words.end(), {"pad", decimal(start)});
        run(words);
    }
    return copies;
}

/// Adds what sounds after the loop's end onto its start, as it would be heard when the loop comes round again.
fs::path foldLoop(const SoundRecipe& recipe, const fs::path& mixed, const WorkFolder& work) {
    const std::string length = decimal(recipe.length);
    const fs::path head = work / "head.wav", tail = work / "tail.wav", folded = work / "folded.wav";
    const auto cut = [&](const fs::path& into, std::vector<std::string> trim) {
        std::vector<std::string> words{"sox", mixed.string()};
        std::ranges::copy(workingFormat(into), std::back_inserter(words));
        words.insert(words.end(), {"pad", "0", length, "trim"});
        std::ranges::copy(trim, std::back_inserter(words));
        run(words);
    };
    std::vector<fs::path> parts{head};
    cut(head, {"0", length});
    // Whatever rings longer than a second round would be lost in the steady sound anyway.
    if (lengthOf(mixed) > recipe.length + 0.001f) {
        cut(tail, {length, length});
        parts.push_back(tail);
    }
    mix(parts, folded);
    return folded;
}

void master(const SoundRecipe& recipe, const fs::path& mixed, const fs::path& output, const WorkFolder& work) {
    const fs::path source = recipe.loop ? foldLoop(recipe, mixed, work) : mixed;
    std::vector<std::string> words{"sox",
                                   source.string(),
                                   "-D",
                                   "-r",
                                   "44100",
                                   "-c",
                                   "1",
                                   "-b",
                                   "16",
                                   output.string(),
                                   "pad",
                                   "0",
                                   decimal(recipe.length),
                                   "trim",
                                   "0",
                                   decimal(recipe.length)};
    if (!recipe.loop) {
        // Off with any offset, then fades too short to hear as such, but long enough not to click.
        const std::string fadeOut = decimal(std::min(0.02f, recipe.length / 4));
        words.insert(words.end(), {"highpass", "20", "fade", "h", "0.002", "-0", fadeOut});
    }
    // Rounding to 16 bits must not lift the peak past the recipe's.
    words.insert(words.end(), {"norm", decimal(recipe.peak - 0.05f)});
    run(words);
}

void bakeVariant(const SoundRecipe& recipe, int variant, const fs::path& output) {
    const WorkFolder work("sound-" + output.stem().string());
    std::vector<fs::path> parts;
    for (std::size_t index = 0; index < recipe.layers.size(); ++index) {
        const SoundLayer& layer = recipe.layers[index];
        const fs::path sound = renderLayer(recipe, layer, static_cast<int>(index), variant, work);
        std::ranges::copy(placeLayer(layer, sound, static_cast<int>(index), work), std::back_inserter(parts));
    }
    const fs::path mixed = work / "mixed.wav";
    mix(parts, mixed);
    master(recipe, mixed, output, work);
}

}  // namespace

void bakeEffect(const fs::path& recipePath, const fs::path& folder) {
    within(recipePath.string(), [&] {
        const std::string text = readFile(recipePath);
        const std::string name = recipePath.stem().string();
        const int variants = variantsOf(text);
        fs::create_directories(folder);
        for (int variant = 0; variant < std::max(variants, 1); ++variant) {
            const SoundRecipe recipe = readRecipe(text, variant);
            const std::string file = variants == 0 ? name : fmt::format("{}_{}", name, variant + 1);
            within(fmt::format("variant {}", variant + 1),
                   [&] { bakeVariant(recipe, variant, folder / (file + ".wav")); });
        }
    });
}

}  // namespace ember
