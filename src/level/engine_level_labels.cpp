/*
 * Writes the level's labels: the translated captions, the figures for health, money and wave, the
 * passing messages, the clock and the frame rate. Wording comes from the data manager through
 * text(), and labelled() joins it with a number in the order the language needs. A passing message
 * is cleared by a routine whose handle is kept, so that a newer message can stop the older timer.
 * The clock and the frame rate run in endless routines, which beginPlay starts.
 */
#include <numeric>

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/texts.h"
#include "engine/device/system_info.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"

namespace ember {
namespace {

constexpr float clockInterval = 1.5f;
// The sample limit below rests on this: 3600 samples at 0.5 seconds are 1800 seconds. Change the
// two together.
constexpr float frameRateInterval = 0.5f;
/// Half an hour's worth.
constexpr std::size_t mostFrameRateSamples = 3600;

// The endless routines ask this once, at their start, so a label that is switched on later stays
// without updates.
bool isShown(const Ref<Label>& label) {
    return label && label->object().isActive();
}

}  // namespace

const std::string& EngineLevel::text(std::string_view key) const {
    return Managers::dataManager->languageText(key);
}

// With the word "Lives" and the number 20 this gives "Lives 20", or "20 Lives" if
// isConvertLanguageText is set.
std::string EngineLevel::labelled(std::string_view key, std::string_view number) const {
    return Managers::dataManager->isConvertLanguageText ? fmt::format("{} {}", number, text(key))
                                                        : fmt::format("{} {}", text(key), number);
}

void EngineLevel::InitLang() {
    Dictionary_Lang = &Managers::dataManager->Dictionary_Languages;
    // The three info labels start out empty, ready for messages.
    const std::pair<Ref<Label>, std::string> captions[]{
        {label_RestartLevel, text("RESTART_GAME")},
        {label_ResumeGame, text("RESUME_GAME")},
        {label_ExitGame, text("EXIT_GAME")},
        {label_LoadGame, text("LOAD_GAME")},
        {label_ButtonShop, text("LABEL_GET_WEAPON")},
        {label_ButtonWeapon, text("LABEL_WEAPON")},
        {label_Screenshot, text("SCREENSHOT")},
        {label_Music, text("MUSIC")},
        {label_Sound, text("SOUND")},
        {label_ShowPath, text("LABEL_SHOW_PATH")},
        {label_HideMenu, text("LABEL_HIDE_MENU")},
        {label_Info_Air, ""},
        {label_Info_Hint, ""},
        {label_Info_Wave, ""},
    };
    for (const auto& [label, caption] : captions) {
        // A level may do without some of these labels.
        if (!label) continue;
        label->text = caption;
        applyFontShadow(*label);
    }
}

void EngineLevel::UpdateUI_Health() {
    // A negative value leaves the last text standing, while 0 is still shown.
    if (Health >= 0) label_Health->text = labelled("HEALTH", std::to_string(Health));
}

void EngineLevel::UpdateUI_Money() {
    // Written straight into the label's own string. Unlike health, the number follows without a
    // space and the order does not change with the language.
    if (Money >= 0) label_Money->text.assign(text("MONEY")).append(std::to_string(Money));
}

void EngineLevel::UpdateUI_Wave() {
    // Past the last wave the label keeps its text, so it cannot read "11 / 10".
    if (CurrentWave > AllWaves) return;
    const bool rightToLeft = Managers::dataManager->isConvertLanguageText;
    // Right to left, both the pair and its place turn round: wave 3 of 10 reads "10 / 3", followed
    // by the word.
    label_Wave->text = labelled("WAVE", rightToLeft ? fmt::format("{} / {}", AllWaves, CurrentWave)
                                                    : fmt::format("{} / {}", CurrentWave, AllWaves));
}

void EngineLevel::SetLabelInfo_Wave(std::string_view str) {
    label_Info_Wave->text = str;
}

void EngineLevel::SetLabelInfo_Air(std::string_view str, float sec) {
    label_Info_Air->text = str;
    // Without this the timer of the previous message would wipe the new one too early. With 0
    // seconds no timer is started, and the text stays until it is replaced.
    airWarning_.stop();
    if (sec != 0) airWarning_ = startRoutine(ClearLabelInfo(label_Info_Air, sec));
}

void EngineLevel::ShowBuildHint() {
    // Counts the call even if the hint is then left out because the wave label already says the
    // same.
    ++buildHintsShown;
    const std::string& hint = text("PRESS_BUTTON_NEXT_WAVE");
    if (label_Info_Wave->text == hint) return;
    label_Info_Hint->text = hint;
    buildHint_.stop();
    buildHint_ = startRoutine(ClearLabelInfo(label_Info_Hint, BuildHintSeconds));
}

// The label is taken by value: the routine outlives the call that starts it, and a reference could
// dangle by the time the wait is over.
Routine EngineLevel::ClearLabelInfo(Ref<Label> label, float sec) {
    co_await gameSeconds(sec);
    label->text.clear();
}

Routine EngineLevel::UpdateTimeNow() {
    if (!isShown(label_Time)) co_return;
    // `shown` starts at the epoch, so the first pass writes the label.
    for (std::chrono::sys_time<std::chrono::minutes> shown;;) {
        // Formatting a time allocates, so it is done only when there is a new one to show.
        const auto minute = std::chrono::floor<std::chrono::minutes>(gameTime().wallClock());
        if (std::exchange(shown, minute) != minute)
            label_Time->text = shortTime(DateTime::now(), systemInfo().cultureName);
        // Counts the interval down in fixed steps; a step of 0.5 would make three waits. A new
        // minute can thus appear up to about 1.5 seconds late.
        for (float timeLeft = clockInterval; timeLeft > 0; timeLeft -= GameTime::fixedStep) co_await nextFixedStep();
    }
}

Routine EngineLevel::UpdateGameFPS() {
    if (!isShown(label_FPS)) co_return;
    for (;;) {
        // A reading below 1, as resetFrameRate leaves it, is no measurement and would drag the
        // average down.
        if (Managers::dataManager->FPS >= 1) showFrameRate();
        co_await gameSeconds(frameRateInterval);
    }
}

void EngineLevel::showFrameRate() {
    const DataManager& meter = *Managers::dataManager;
    // Checked before adding, so the list grows to 3601 entries and then starts afresh. The average
    // covers the time since the last clearing, not a sliding window.
    if (FPS_AVG.size() > mostFrameRateSamples) FPS_AVG.clear();
    FPS_AVG.push_back(meter.FPS);

    label_FPS->text = std::to_string(meter.FPS);
    label_FPS_MIN->text = std::to_string(meter.FPS_MIN);
    label_FPS_MAX->text = std::to_string(meter.FPS_MAX);
    // The list holds at least the sample just added, so the divisor is not 0. The division drops
    // the fraction: 59 and 60 average to 59.
    label_FPS_AVG->text = std::to_string(std::reduce(FPS_AVG.begin(), FPS_AVG.end(), 0L) / std::ssize(FPS_AVG));
}

void EngineLevel::resetFrameRate() {
    // Works on all four labels or not at all; if one is missing, the meter keeps its values too.
    if (!label_FPS || !label_FPS_MIN || !label_FPS_MAX || !label_FPS_AVG) return;
    DataManager& meter = *Managers::dataManager;
    meter.FPS = meter.FPS_MIN = meter.FPS_MAX = 0;
    FPS_AVG.clear();
    for (const Ref<Label>& label : {label_FPS, label_FPS_MIN, label_FPS_MAX, label_FPS_AVG}) label->text.clear();
}

}  // namespace ember
