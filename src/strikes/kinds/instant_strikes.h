#pragma once

#include <string_view>

#include "strikes/strike_base.h"

// Strikes without a button: they act as they start, and are gone with that frame.

namespace ember {

/// Gives between "MinCoins" and "MaxCoins" coins.
class PlayerAddCoins final : public StrikeBase {
public:
    void onStart() override;
};

/// Gives lives or money, as its name says.
class PlayerImprovementProperties final : public StrikeBase {
public:
    void onStart() override;
};

enum class Improvement { None, Health, Money };

Improvement improvementOf(std::string_view strikeName);
/// The lives or the money that such a strike gives.
int improvementAmount(std::string_view strikeName);

}  // namespace ember
