/*
 * Runs the bytes through an MD5 context in the order it needs, init, update, final, and writes
 * each digest byte as two digits.
 */
#include "engine/format/md5.h"

#include <fmt/format.h>
#include <md5.h>

#include <array>
#include <cstdint>

namespace ember {

std::string md5Hex(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Final(digest.data(), &context);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace ember
