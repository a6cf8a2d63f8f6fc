#pragma once

#include <array>

/// The words of the player's records.
namespace ember::DataManagerDefine {

/// A level is open or closed. An upgrade is open when bought, closed when it is the next to buy, and otherwise locked.
inline constexpr char STR_OPEN[] = "open";
inline constexpr char STR_CLOSE[] = "close";
inline constexpr char STR_LOCKED[] = "locked";

inline constexpr char STR_EASY[] = "easy";
inline constexpr char STR_MEDIUM[] = "medium";
inline constexpr char STR_HARD[] = "hard";
inline constexpr char STR_NIGHTMARE[] = "nightmare";
inline constexpr std::array<const char*, 4> difficulties{STR_EASY, STR_MEDIUM, STR_HARD, STR_NIGHTMARE};

/// Keys of the store.
inline constexpr char STR_LANGUAGE_SELECTED[] = "LanguageSelected";
inline constexpr char STR_REQUEST_GENDER[] = "reqGender";
inline constexpr char STR_REQUEST_BIRTH_YEAR[] = "reqBirthYear";

/// Seconds of the fade between two scenes.
inline constexpr float FADE_BG_DURATION = 0.3f;
inline constexpr float MIN_VOLUME = 0;
inline constexpr float MAX_VOLUME = 1;

inline constexpr char STR_DEFAULT_USER_NAME[] = "user1";

}  // namespace ember::DataManagerDefine
