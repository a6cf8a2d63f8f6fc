#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// One line of a recipe that becomes a sox effect, with its words as sox takes them.
struct SoundStep {
    int line = 0;
    std::vector<std::string> words;
};

/// A part of a sound that is synthesised on its own and then mixed in: an attack, a body or a tail.
struct SoundLayer {
    std::string name;
    /// Seconds from the start of the sound.
    float at = 0;
    /// The layer sounds so many times, `every` seconds apart.
    int times = 1;
    float every = 0;
    /// A bed that runs through a loop: it is made longer than the loop and crossfaded into its own start.
    bool steady = false;
    /// The words after "synth": seconds, a wave or a noise, and its frequencies.
    std::vector<std::string> synth;
    std::vector<SoundStep> effects;
};

/// One sound as its recipe describes it, with the values of one variant filled in.
struct SoundRecipe {
    float length = 0;
    bool loop = false;
    /// 0 for a single sound, otherwise the number of variants, which are baked as NAME_1 to NAME_n.
    int variants = 0;
    /// The loudest sample, in dBFS.
    float peak = -1;
    std::vector<SoundLayer> layers;
};

/// The number of variants that a recipe asks for, without reading the rest.
int variantsOf(std::string_view text);

/// Reads a recipe for variant `variant` (0 for the first): a value written "{a|b|c}" is that variant's choice.
/// Throws on anything that sox would not take, or takes but would make a broken sound of, naming the value.
SoundRecipe readRecipe(std::string_view text, int variant);

}  // namespace ember
