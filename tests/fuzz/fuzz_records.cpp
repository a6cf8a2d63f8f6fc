// A stored dictionary record, read as each of the four kinds that are stored whole, and as the user data.

#include "core/records/level_progress.h"
#include "core/records/serializable_dictionary.h"
#include "core/records/show_ads_type.h"
#include "core/records/upgrade_records.h"
#include "core/records/user_data.h"
#include "fuzz/fuzz_target.h"

using namespace ember;

namespace {

/// What reads must write, and read back as the same text.
template <class Dictionary>
void readWriteAndReadAgain(std::string_view text) {
    takesOrRefuses([&] {
        const std::string written = serialize(deserialize<Dictionary>(text));
        if (serialize(deserialize<Dictionary>(written)) != written) __builtin_trap();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text = asText(bytes, size);
    readWriteAndReadAgain<TextDictionary>(text);
    readWriteAndReadAgain<LevelProgress>(text);
    readWriteAndReadAgain<UpgradeStatus>(text);
    readWriteAndReadAgain<AdvertWindows>(text);
    takesOrRefuses([&] {
        UserDataList user;
        user.apply(deserialize<TextDictionary>(text));
    });
    return 0;
}
