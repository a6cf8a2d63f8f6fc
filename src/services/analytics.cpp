/*
 * Turns typed calls into named events with flat lists of parameters. The level, store, item,
 * advert and achievement calls go through standardEvent, which joins their own parameters with the
 * caller's; the screen visit and the user's details go straight to customEvent. Both ways end in
 * that virtual method, so nothing is stored here and a recorder has one method to supply.
 */
#include "services/analytics.h"

namespace ember {
namespace {

// Used for spent and acquired items alike. The amount goes out as given, so the direction shows in
// the event's name alone.
AnalyticsParameters describe(const Analytics::Transaction& transaction) {
    return {{"currency", enumName(transaction.currency)},
            {"context", transaction.context},
            {"amount", transaction.amount},
            {"item", transaction.item},
            {"level", transaction.level}};
}

AnalyticsParameters describe(const Analytics::Advert& advert) {
    return {{"rewarded", advert.rewarded}, {"network", advert.network}, {"placement", advert.placement}};
}

}  // namespace

void Analytics::screenVisit(const std::string& screenName) {
    customEvent("screen_visit", {{"screen", screenName}});
}

// The four level events share the key "level_number". Level 3 with a further {{"wave", 2}} is sent
// as level_number 3, then wave 2.
void Analytics::levelStart(int level, const AnalyticsParameters& parameters) {
    standardEvent("level_start", {{"level_number", level}}, parameters);
}

void Analytics::levelFail(int level, const AnalyticsParameters& parameters) {
    standardEvent("level_fail", {{"level_number", level}}, parameters);
}

void Analytics::levelQuit(int level, const AnalyticsParameters& parameters) {
    standardEvent("level_quit", {{"level_number", level}}, parameters);
}

void Analytics::levelComplete(int level, const AnalyticsParameters& parameters) {
    standardEvent("level_complete", {{"level_number", level}}, parameters);
}

void Analytics::achievementUnlocked(const std::string& achievementId, const AnalyticsParameters& parameters) {
    standardEvent("achievement_unlocked", {{"achievement", achievementId}}, parameters);
}

void Analytics::storeOpened(Currency currency, const AnalyticsParameters& parameters) {
    standardEvent("store_opened", {{"currency", enumName(currency)}}, parameters);
}

void Analytics::itemSpent(const Transaction& transaction, const AnalyticsParameters& parameters) {
    standardEvent("item_spent", describe(transaction), parameters);
}

void Analytics::itemAcquired(const Transaction& transaction, const AnalyticsParameters& parameters) {
    standardEvent("item_acquired", describe(transaction), parameters);
}

void Analytics::adStart(const Advert& advert, const AnalyticsParameters& parameters) {
    standardEvent("advert_start", describe(advert), parameters);
}

void Analytics::adComplete(const Advert& advert, const AnalyticsParameters& parameters) {
    standardEvent("advert_complete", describe(advert), parameters);
}

void Analytics::adSkip(const Advert& advert, const AnalyticsParameters& parameters) {
    standardEvent("advert_skip", describe(advert), parameters);
}

// Hands back the result of customEvent, which the standard events drop, so the caller can tell
// whether the detail was recorded.
AnalyticsResult Analytics::setUserGender(Gender gender) {
    return customEvent("user_gender", {{"gender", enumName(gender)}});
}

AnalyticsResult Analytics::setUserBirthYear(int year) {
    return customEvent("user_birth_year", {{"year", year}});
}

// Takes its own parameters by value, to extend the copy in place. Names are not compared: one that
// occurs in both lists is passed on twice, the caller's last. LocalAnalytics files values by name,
// so there the caller's value would replace the fixed one.
void Analytics::standardEvent(const std::string& name, AnalyticsParameters own, const AnalyticsParameters& further) {
    own.insert(own.end(), further.begin(), further.end());
    customEvent(name, own);
}

}  // namespace ember
