/*
 * Checks on real temporary folders how resources and files are found, listed, written and refused.
 * Failures have to carry the path concerned in their message, so most of the error checks look for
 * part of a path.
 */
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

    // Written as Farsi first, listed as Arab first: the list is sorted, and its names are relative
    // to the assets folder.
    EXPECT_THAT(assets.list("lang", ".xml"), testing::ElementsAre("lang/Arab.xml", "lang/Farsi.xml"));
    EXPECT_EQ(assets.textAsset("lang/Arab.xml").name(), "Arab");
    EXPECT_EQ(assets.textAsset("lang/Arab.xml").text(), "Arab.xml");
    EXPECT_THAT([&] { assets.text("lang/Klingon.xml"); }, throwsWith("lang/Klingon.xml"));

    // The file exists at each of these paths, so a refusal cannot come from its absence. The last
    // is absolute, and joining an absolute path to a folder drops the folder.
    for (const std::string& name :
         std::vector<std::string>{"../secret.txt", "lang/../../secret.txt", folder / "secret.txt"}) {
        EXPECT_FALSE(assets.exists(name)) << name;
        EXPECT_THAT([&] { assets.text(name); }, throwsWith("outside")) << name;
    }
}

TEST(Files, AreListedByExtensionReplacedWholeAndNamedWhenTheyFail) {
    const TempFolder folder;
    makeFolder(folder / "items/nested");
    for (const char* name : {"b.xml", "a.xml", "notes.txt", "nested/c.xml"}) writeFile(folder / "items" / name, name);
    writeFile(folder / "items/a.xml", "again");
    // nested/c.xml is left out, since the listing does not go into subfolders.
    EXPECT_THAT(listFiles(folder / "items", ".xml"),
                testing::ElementsAre(folder / "items/a.xml", folder / "items/b.xml"));
    EXPECT_EQ(readFile(folder / "items/a.xml"), "again");
    appendToFile(folder / "items/a.xml", " and on");
    EXPECT_EQ(readFile(folder / "items/a.xml"), "again and on");
    // The four are a.xml, b.xml, notes.txt and the folder nested.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder / "items")), 4) << "no drafts are left";

    EXPECT_THAT([&] { readFile(folder / "items/absent.xml"); }, throwsWith("items/absent.xml"));
    EXPECT_THAT([&] { writeFile(folder / "missing/a.xml", ""); }, throwsWith("missing/a.xml"));
    EXPECT_THAT([&] { listFiles(folder / "missing", ".xml"); }, throwsWith("missing"));
}

TEST(Platform, AProfileThatCannotBeMadeIsNamed) {
    const TempFolder folder;
    // A plain file stands where the profile's parent folder would be, so the profile cannot be
    // created.
    writeFile(folder / "file", "");
    EXPECT_THAT([&] { Platform platform(folder.path(), folder / "file/profile"); }, throwsWith("file/profile"));
}

}  // namespace
}  // namespace ember
