/*
 * Defines what the game can report and the single call through which it leaves. Analytics is
 * abstract: a recorder overrides customEvent, and the other reporting methods shape their
 * arguments into parameters and end there. Callers reach the recorder through analytics(), so one
 * has to exist by then.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/current.h"
#include "engine/format/enum_names.h"

namespace ember {

// A string literal becomes a std::string here, not a bool, by the C++20 rules for variants. A
// double fits none of the four types without narrowing, so a fraction is written 0.5f.
struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, bool, std::string> value;
};
/// Written as `{{"Wave", 3}, {"Difficulty", "easy"}}`.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class AnalyticsResult { Ok, Failed };

enum class Gender { Male, Female, Unknown };
// The argument serves to pick the overload by its type. The names stand in the order of the
// enumerators, so a new enumerator needs its name at the same place.
constexpr auto memberNames(Gender) {
    return std::array{"Male", "Female", "Unknown"};
}

enum class Currency { Soft, Premium };
constexpr auto memberNames(Currency) {
    return std::array{"Soft", "Premium"};
}

/// Takes note of what the player does. None of it throws. The one made last is the one in use.
class Analytics : public Current<Analytics> {
public:
    // All five fields are sent, even those left at their defaults.
    struct Transaction {
        Currency currency = Currency::Soft;
        std::string context;
        int amount = 0;
        std::string item;
        std::string level;
    };

    // One value can serve adStart and then adComplete or adSkip, which keeps the two records
    // alike.
    struct Advert {
        bool rewarded = false;
        std::string network;
        std::string placement;
    };

    virtual ~Analytics() = default;

    // Default arguments follow the static type of the object, so an override repeats this one to
    // be callable with a name alone.
    virtual AnalyticsResult customEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;

    // The standard events: custom ones with fixed names, whose own parameters come first.

    void screenVisit(const std::string& screenName);
    // There is no default for the parameters, here or in the calls below: a caller with nothing to
    // add passes {}.
    void levelStart(int level, const AnalyticsParameters& parameters);
    void levelFail(int level, const AnalyticsParameters& parameters);
    void levelQuit(int level, const AnalyticsParameters& parameters);
    void levelComplete(int level, const AnalyticsParameters& parameters);
    void achievementUnlocked(const std::string& achievementId, const AnalyticsParameters& parameters);
    void storeOpened(Currency currency, const AnalyticsParameters& parameters);
    void itemSpent(const Transaction& transaction, const AnalyticsParameters& parameters);
    void itemAcquired(const Transaction& transaction, const AnalyticsParameters& parameters);
    void adStart(const Advert& advert, const AnalyticsParameters& parameters);
    void adComplete(const Advert& advert, const AnalyticsParameters& parameters);
    void adSkip(const Advert& advert, const AnalyticsParameters& parameters);

    AnalyticsResult setUserGender(Gender gender);
    AnalyticsResult setUserBirthYear(int year);

private:
    void standardEvent(const std::string& name, AnalyticsParameters own, const AnalyticsParameters& further);
};

inline Analytics& analytics() {
    return Analytics::current();
}

}  // namespace ember
