#pragma once

#include <cstdint>
#include <string>

#include "core/records/serializable_dictionary.h"

namespace ember {

/// An advert window: so many shows are allowed until a whole span has passed without one.
struct ShowAdsType {
    int NumberOfShowAds = 0;
    /// The `DateTime` of the last show.
    std::int64_t BeginTicks = 0;
    int MaxCountOfShowAds = 0;
    float MaxTimeOutSec = 0;

    /// One object of the four fields.
    std::string toJson() const;
};

using AdvertWindows = SerializableDictionary<std::string, ShowAdsType>;

}  // namespace ember
