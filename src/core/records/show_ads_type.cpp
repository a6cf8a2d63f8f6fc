/*
 * Writes an advert window as JSON under the fields' own names, the float going through
 * `jsonNumber` and the integers as they are.
 */
#include "core/records/show_ads_type.h"

#include "engine/format/json.h"

namespace ember {

std::string ShowAdsType::toJson() const {
    return writeJson({{"NumberOfShowAds", NumberOfShowAds},
                      {"BeginTicks", BeginTicks},
                      {"MaxCountOfShowAds", MaxCountOfShowAds},
                      {"MaxTimeOutSec", jsonNumber(MaxTimeOutSec)}});
}

}  // namespace ember
