#include <gmock/gmock.h>

#include "engine/platform.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace ember {
namespace {

TEST(Resources, AreFoundByNameAndNeverOutsideTheirFolder) {
    const TempFolder folder;
    makeFolder(folder / "assets/lang");
    writeFile(folder / "secret.txt", "secret");
    for (const char* name : {"Farsi.xml", "Arab.xml", "notes.txt"}) writeFile(folder / "assets/lang" / name, name);
    const Resources assets(folder / "assets");

    EXPECT_THAT(assets.list("lang", ".xml"), testing::ElementsAre("lang/Arab.xml", "lang/Farsi.xml"));
    EXPECT_EQ(assets.textAsset("lang/Arab.xml").name(), "Arab");
    EXPECT_EQ(assets.textAsset("lang/Arab.xml").text(), "Arab.xml");
    EXPECT_THAT([&] { assets.text("lang/Klingon.xml"); }, throwsWith("lang/Klingon.xml"));

    for (const std::string& name :
         std::vector<std::string>{"../secret.txt", "lang/../../secret.txt", folder / "secret.txt"}) {
        EXPECT_FALSE(assets.exists(name)) << name;
        EXPECT_THAT([&] { assets.text(name); }, throwsWith("outside")) << name;
    }
}

TEST(Platform, AProfileThatCannotBeMadeIsNamed) {
    const TempFolder folder;
    writeFile(folder / "file", "");
    EXPECT_THAT([&] { Platform platform(folder.path(), folder / "file/profile"); }, throwsWith("file/profile"));
}

}  // namespace
}  // namespace ember
