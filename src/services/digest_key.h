#pragma once

#include <string>
#include <string_view>

#include "engine/format/md5.h"
#include "engine/scene/random.h"

namespace ember {

/// What salts the digests of the shipped documents and the stored records. Changing it invalidates every saved game.
struct DigestKey {
    std::string SALT_STRING1_FOR_HASH;
    std::string SALT_STRING2_FOR_HASH;
    int SALT_SEED_FOR_HASH = 0;

    std::string digestOf(std::string_view text) const {
        constexpr int numberBound = 99'999'999;
        const int number = Random(SALT_SEED_FOR_HASH).range(0, numberBound);
        return md5Hex((SALT_STRING1_FOR_HASH + std::to_string(number)).append(text).append(SALT_STRING2_FOR_HASH));
    }
};

}  // namespace ember
