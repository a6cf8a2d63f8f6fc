/*
 * Converts between ticks since year 1 and the counts from 1970 that the calendar functions take.
 * Local time is treated as if it were UTC: now() adds the zone's offset once, and calendarOf then
 * reads the fields with gmtime, so that no zone is applied twice.
 */
#include "engine/format/date_time.h"

#include <fmt/chrono.h>

#include "engine/format/format.h"
#include "engine/scene/game_time.h"

namespace ember {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;

// Positive, 719162 days: added on the way from 1970 and subtracted on the way back.
constexpr seconds yearOneTo1970 = sys_days() - sys_days(year(1) / January / 1);

DateTime from1970(Ticks elapsed) {
    return {(elapsed + yearOneTo1970).count()};
}

std::tm calendarOf(DateTime time) {
    return fmt::gmtime(static_cast<std::time_t>(time.since1970().count()));
}

}  // namespace

DateTime DateTime::now() {
    const auto instant = gameTime().wallClock();
    // Taken for this very instant, so summer time is included.
    const seconds zoneOffset(fmt::localtime(system_clock::to_time_t(instant)).tm_gmtoff);
    return from1970(duration_cast<Ticks>(instant.time_since_epoch()) + zoneOffset);
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) / month / day;
    return from1970(date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second));
}

int DateTime::year() const {
    return calendarOf(*this).tm_year + 1900;
}

seconds DateTime::since1970() const {
    // Rounds down also before 1970: half a second before its start gives -1, not 0.
    return floor<seconds>(Ticks(ticks)) - yearOneTo1970;
}

double DateTime::secondsSince(DateTime earlier) const {
    // In two parts, so that no stored value can overflow the difference: whole seconds, then the rest.
    const auto wholeSeconds = ticks / ticksPerSecond - earlier.ticks / ticksPerSecond;
    return static_cast<double>(wholeSeconds) +
           static_cast<double>(ticks % ticksPerSecond - earlier.ticks % ticksPerSecond) / ticksPerSecond;
}

std::string DateTime::format(std::string_view pattern) const {
    const std::tm calendar = calendarOf(*this);
    // For hh, hour 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", calendar.tm_year + 1900},
        {"MM", calendar.tm_mon + 1},
        {"dd", calendar.tm_mday},
        {"HH", calendar.tm_hour},
        {"mm", calendar.tm_min},
        {"ss", calendar.tm_sec},
        {"hh", (calendar.tm_hour + 11) % 12 + 1},
    };
    std::string text(pattern);
    // Values are padded to their field's length, so March is 03. They bring in no letters that a
    // later field could match.
    for (const auto& [field, value] : fields)
        text = replaceAll(text, field, fmt::format("{:0{}}", value, field.size()));
    return text;
}

}  // namespace ember
