/*
 * Converts the player's options to text entries and back, both ways driven by one table that pairs
 * a stored key with a member. A visit of the member pointer picks the overload of `Write` or
 * `Read` for the field's type. A field that is missing from the table is neither stored nor
 * restored.
 */
#include "core/records/user_data.h"

#include <variant>

#include "engine/format/format.h"
#include "engine/format/parse.h"

namespace ember {
namespace {

using User = UserDataList;

struct Field {
    const char* key;
    // The variant holds one pointer type for each supported field type; a new type needs an
    // alternative here and an overload in both `Write` and `Read`.
    std::variant<std::string User::*, int User::*, float User::*, bool User::*> member;
};

// The order here is the stored order. A key need not match its member, as "nofke" shows; renaming
// one makes `apply` pass over entries stored under the old key.
constexpr Field fields[] = {
    {"SelectedDifficulty", &User::SelectedDifficulty},
    {"CurrentLevelName", &User::CurrentLevelName},
    {"xc", &User::xc},
    {"yc", &User::yc},
    {"zc", &User::zc},
    {"nofke", &User::NUNMER_OF_KILLED_ENEMY},
    {"MusicVolume", &User::MusicVolume},
    {"SoundVolume", &User::SoundVolume},
    {"GameSpeed", &User::GameSpeed},
    {"AutoHidePanels", &User::AutoHidePanels},
    {"DisplayTime", &User::DisplayTime},
    {"DisplayFPS", &User::DisplayFPS},
    {"DamageLog", &User::DamageLog},
    {"GameLog", &User::GameLog},
    {"GameReplay", &User::GameReplay},
    {"GameLogReplay", &User::GameLogReplay},
    {"PlayGameService", &User::PlayGameService},
    {"EnableCanvasAnimate", &User::EnableCanvasAnimate},
    {"EnableExplosion", &User::EnableExplosion},
    {"EnableSmoke", &User::EnableSmoke},
    {"EnableLeaves", &User::EnableLeaves},
    {"EnableWater", &User::EnableWater},
    {"Enable60FPS", &User::Enable60FPS},
    {"MaxScale", &User::MaxScale},
    {"TreesAlpha", &User::TreesAlpha},
    {"NearestPath", &User::NearestPath},
    {"FontShadow", &User::FontShadow},
    {"EnableShake", &User::EnableShake},
};

struct Write {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return formatFloat(value); }
    std::string operator()(bool value) const { return formatBool(value); }
};

// Text that does not parse leaves the value as it was: "abc" for a `GameSpeed` of 2 keeps 2.
// Strings take any text, even an empty one.
struct Read {
    // Only a reference, so the entry must outlive the reader; `apply` uses it at once.
    const std::string& text;

    void operator()(std::string& value) const { value = text; }
    void operator()(int& value) const { value = parseInt(text).value_or(value); }
    void operator()(float& value) const { value = parseFloat(text).value_or(value); }
    void operator()(bool& value) const { value = parseBool(text).value_or(value); }
};

}  // namespace

TextDictionary UserDataList::toEntries() const {
    TextDictionary entries;
    for (const Field& field : fields)
        entries[field.key] = std::visit([this](auto member) { return Write()(this->*member); }, field.member);
    return entries;
}

void UserDataList::apply(const TextDictionary& entries) {
    // Goes by the table, not by the entries, so a field without an entry keeps its present value.
    for (const Field& field : fields)
        if (const std::string* text = findIn(entries, field.key))
            std::visit([&](auto member) { Read{*text}(this->*member); }, field.member);
}

}  // namespace ember
