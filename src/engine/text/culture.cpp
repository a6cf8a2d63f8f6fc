/*
 * Formats dates, times and decimals the way a culture writes them, through ICU, and maps between
 * languages and their English names. The formatting functions first look the culture up in ICU's
 * own list; when it is not there, or ICU reports an error, they answer in the invariant form
 * instead of failing. Changes of case use ICU's root locale, so they come out the same whatever
 * the player's language.
 */
#include "engine/text/culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <span>

#include "engine/format/format.h"

namespace ember {
namespace {

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::span<const icu::Locale> allCultures() {
    std::int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    return {first, static_cast<std::size_t>(count)};
}

// ICU writes its names with an underscore: "de-DE" becomes "de_DE".
icu::Locale localeNamed(std::string_view cultureName) {
    return {replaceAll(std::string(cultureName), "-", "_").c_str()};
}

// Only an exact match counts: an unlisted region gives nothing, rather than its bare language. The
// keywords keep years Gregorian and digits 0 to 9 in cultures with other defaults. They are added
// after the comparison, since they are part of what locales are compared by.
std::optional<icu::Locale> findCulture(std::string_view cultureName) {
    const icu::Locale wanted = localeNamed(cultureName);
    for (const icu::Locale& culture : allCultures())
        if (culture == wanted)
            return icu::Locale(culture.getName(), nullptr, nullptr, "calendar=gregorian;numbers=latn");
    return std::nullopt;
}

// The region plays no part. `languageNameOf` and `languageCodeOf` both take their names from here,
// so the special case holds in both directions.
std::string englishLanguageName(const icu::Locale& culture) {
    // Of its two English names, ICU uses "Persian".
    if (std::string_view(culture.getLanguage()) == "fa") return "Farsi";
    icu::UnicodeString name;
    return toUtf8(culture.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

/// Writes the fields that a skeleton such as "yMd" names, in the culture's order and with its separators.
std::optional<std::string> formatFields(DateTime time, const char* skeleton, std::string_view cultureName) {
    const auto culture = findCulture(cultureName);
    if (!culture) return std::nullopt;

    // ICU reports errors through `status` and does not throw, so this must be checked before
    // `format` is used.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(skeleton, *culture, status));
    if (U_FAILURE(status)) return std::nullopt;
    // The time is local already.
    format->setTimeZone(*icu::TimeZone::getGMT());

    icu::UnicodeString text;
    // A `UDate` is a floating-point count of milliseconds since 1970, so the duration is converted
    // to that unit first.
    format->format(std::chrono::duration<UDate, std::milli>(time.since1970()).count(), text);
    // Few fonts have the narrow space, and none draws the right-to-left mark.
    return toUtf8(text.findAndReplace(u"\u202F", u" ").findAndReplace(u"\u200F", u""));
}

}  // namespace

std::string shortDate(DateTime time, std::string_view cultureName) {
    return formatFields(time, "yMd", cultureName).value_or(time.format("MM/dd/yyyy"));
}

// "j" stands for the hour in the culture's preferred clock, of 12 or 24 hours.
std::string shortTime(DateTime time, std::string_view cultureName) {
    return formatFields(time, "jm", cultureName).value_or(time.format("HH:mm"));
}

std::string formatFixed(double value, int decimals, std::string_view cultureName) {
    std::string text = formatFixed(value, decimals);
    const auto culture = findCulture(cultureName);
    if (!culture) return text;

    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(*culture, status);
    if (U_FAILURE(status)) return text;
    return replaceAll(text, ".", toUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)));
}

// This does not search the list, so a culture that cannot be formatted for may still have a name
// here.
std::string languageNameOf(std::string_view cultureName) {
    return englishLanguageName(localeNamed(cultureName));
}

std::optional<std::string> languageCodeOf(std::string_view englishName) {
    // Two characters let "de" through but not "de_AT", which has the same English name.
    for (const icu::Locale& culture : allCultures())
        if (std::string_view(culture.getName()).size() == 2 && englishLanguageName(culture) == englishName)
            return culture.getName();
    return std::nullopt;
}

// With the root locale "I" becomes "i" even for a Turkish player, whose own rules would give a
// dotless one.
std::string toLowerCase(std::string_view text) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

// The result can be longer than the text: "ß" becomes "SS".
std::string toUpperCase(std::string_view text) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

}  // namespace ember
