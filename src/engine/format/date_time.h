#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

/// A local date and time of day, in ticks of 100 nanoseconds since the start of year 1.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    /// What the game's wall clock shows in the device's time zone.
    static DateTime now();
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int year() const;
    /// Whole seconds since the start of 1970 on the same clock.
    std::chrono::seconds since1970() const;
    double secondsSince(DateTime earlier) const;

    /// Replaces yyyy, MM, dd, HH, hh (the hour from 01 to 12), mm and ss, and copies the rest: "dd.MM.yyyy hh:mm:ss".
    std::string format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace ember
