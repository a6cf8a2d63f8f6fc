/*
 * Checks that writing a file clears away abandoned drafts of that same file and spares all others.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(Files, AWriteTakesAwayTheDraftsThatKilledWritersLeftOfItAndNothingElse) {
    const TempFolder folder;
    // No program has the largest number; the first always runs.
    const char* names[] = {"copy.json.2147483647.draft", "copy.json.1.draft", "copy.json.notes.draft",
                           "other.json.2147483647.draft"};
    for (const char* name : names) std::ofstream(folder / name) << "half";

    // Only the first name goes: the second belongs to a running program, the third has no number
    // and the fourth is a draft of another file.
    writeFile(folder / "copy.json", "whole");
    EXPECT_THAT(listFiles(folder.path(), ".draft"),
                testing::ElementsAre(folder / "copy.json.1.draft", folder / "copy.json.notes.draft",
                                     folder / "other.json.2147483647.draft"));
    EXPECT_EQ(readFile(folder / "copy.json"), "whole");
}

}  // namespace
}  // namespace ember
