#include "sound/voice.h"

#include <fmt/format.h>

#include <map>

#include "sound/tools.h"
#include "terrain/text_file.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

struct Radio {
    float lowest = 300, highest = 3400;
    /// sox's overdrive gain, in dB.
    float drive = 8;
    /// The hiss under the voice, and the squelch's burst, in dBFS.
    float staticLevel = -40, squelchLevel = -16;
    float squelchSeconds = 0.08f;
};

struct Speaker {
    std::string voice;
    int wordsPerMinute = 160, pitch = 40;
    /// The name of each line's file, and what it says.
    std::map<std::string, std::string> lines;
};

float inRange(std::string_view word, float least, float most) {
    const float value = parseNumber(word);
    if (value < least || value > most) reject("{} is not between {} and {}", word, least, most);
    return value;
}

Radio readRadio(const fs::path& file) {
    Radio radio;
    forEachLine(readFile(file), [&](std::string_view line) {
        const auto words = split(line);
        const auto expect = [&](std::size_t count) {
            if (words.size() != count + 1) reject("{} takes {} values", words[0], count);
        };
        switch (parseChoice(words[0], {"band", "drive", "static", "squelch"})) {
            case 0:
                expect(2);
                radio.lowest = inRange(words[1], 50, 2000);
                radio.highest = inRange(words[2], radio.lowest + 200, 8000);
                break;
            case 1: expect(1), radio.drive = inRange(words[1], 0, 30); break;
            case 2: expect(1), radio.staticLevel = inRange(words[1], -80, -20); break;
            default:
                expect(2);
                radio.squelchSeconds = inRange(words[1], 0.01f, 0.3f);
                radio.squelchLevel = inRange(words[2], -60, -6);
                break;
        }
    });
    return radio;
}

Speaker readSpeaker(const fs::path& file) {
    Speaker speaker;
    forEachLine(readFile(file), [&](std::string_view line) {
        const auto words = split(line);
        switch (parseChoice(words[0], {"voice", "speed", "pitch", "say"})) {
            case 0: speaker.voice = words.at(1); break;
            case 1: speaker.wordsPerMinute = static_cast<int>(inRange(words.at(1), 80, 300)); break;
            case 2: speaker.pitch = static_cast<int>(inRange(words.at(1), 0, 99)); break;
            default: {
                if (words.size() < 3) reject("say needs a name and what is said");
                const std::size_t text = line.find(words[1], line.find(words[0]) + words[0].size()) + words[1].size();
                const std::string said(line.substr(line.find_first_not_of(" \t", text)));
                if (!speaker.lines.emplace(words[1], said).second) reject("\"{}\" is said twice", words[1]);
                break;
            }
        }
    });
    if (speaker.voice.empty()) reject("no voice is named");
    if (speaker.lines.empty()) reject("nothing is said");
    return speaker;
}

std::vector<std::string> sox(std::vector<std::string> head, const fs::path& output, std::vector<std::string> effects) {
    std::ranges::copy(workingFormat(output), std::back_inserter(head));
    std::ranges::copy(effects, std::back_inserter(head));
    return head;
}

void speak(const Speaker& speaker, const Radio& radio, const std::string& said, const fs::path& output) {
    const WorkFolder work("voice-" + output.stem().string());
    const fs::path raw = work / "raw.wav", voice = work / "voice.wav", hiss = work / "hiss.wav",
                   open = work / "open.wav", close = work / "close.wav", mixed = work / "mixed.wav";
    run({"espeak-ng", "-v", speaker.voice, "-s", std::to_string(speaker.wordsPerMinute), "-p",
         std::to_string(speaker.pitch), "-w", raw.string(), "--", said});

    // The voice, squeezed into the radio's band and driven into it a little, then held level as a radio's automatic
    // gain holds it, so that it carries over the battle; between the two squelches.
    const std::string band = fmt::format("{}-{}", radio.lowest, radio.highest);
    const std::vector<std::string> radioVoice{
        // Band, drive, band again: the saturation's harmonics stay inside the channel.
        "gain", "-3", "sinc", band, "overdrive", decimal(radio.drive), "gain", "-6", "sinc", band,
        // A fast compressor with a little look-ahead, whose quick changes of gain the band smooths again.
        "compand", "0.0005,0.05", "-70,-70,-50,-30,-30,-6,0,-3", "-6", "-90", "0.002", "sinc", band, "norm", "-6",
        "fade", "h", "0.005", "-0", "0.005", "pad", decimal(radio.squelchSeconds + 0.02f),
        decimal(radio.squelchSeconds + 0.03f)};
    run(sox({"sox", raw.string()}, voice, radioVoice));
    const float length = lengthOf(voice);

    // The hiss of the open channel, and the burst of noise when the key goes down and up.
    run(sox({"sox", "-R", "-n"}, hiss,
            {"synth", decimal(length), "pinknoise", "sinc", band, "tremolo", "23", "40", "gain",
             decimal(radio.staticLevel), "fade", "q", "0.01", "-0", "0.01"}));
    run(sox({"sox", "-R", "-n"}, open,
            {"synth", decimal(radio.squelchSeconds + 0.03f), "whitenoise", "trim", "0.03", "sinc", "600-6000", "gain",
             decimal(radio.squelchLevel), "fade", "h", "0.003", "-0", decimal(radio.squelchSeconds * 0.6f)}));
    run(sox({"sox", open.string()}, close, {"reverse", "pad", decimal(length - radio.squelchSeconds)}));
    mix({voice, hiss, open, close}, mixed);
    run({"sox", mixed.string(), "-D", "-b", "16", output.string(), "fade", "h", "0.003", "-0", "0.01", "norm",
         "-1.05"});
}

}  // namespace

void bakeVoices(const fs::path& lines, const fs::path& radioFile, const fs::path& folder) {
    const Radio radio = within(radioFile.string(), [&] { return readRadio(radioFile); });
    within(lines.string(), [&] {
        const Speaker speaker = readSpeaker(lines);
        fs::create_directories(folder);
        for (const auto& [name, said] : speaker.lines)
            within(name, [&] { speak(speaker, radio, said, folder / (name + ".wav")); });
    });
}

}  // namespace ember
