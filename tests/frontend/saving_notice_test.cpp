/*
 * Makes the store's file refuse writes and accept them again, and watches when the player is told.
 * A notice belongs to a run of failures, not to a single one: it outlasts a change of scene, stays
 * away once closed, and returns only after a save has succeeded in between.
 */
#include "core/data_manager.h"
#include "core/fixtures.h"
#include "frontend/front_end_fixture.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST_F(FrontEndTest, APlayerIsToldOnceEachTimeSavingBeginsToFailAndOfWhichFile) {
    open("MenuScene");
    DataManager& data = game.data();
    const auto file = game.profile() / "store.db";
    const auto saveOptions = [&] {
        data.ModifyUserData = true;
        data.SaveUserData(false);
        game.frame();
    };
    saveOptions();
    EXPECT_FALSE(game.isShown("Notice_NotSaving"));

    refuseWrites(file, true);
    saveOptions();
    ASSERT_TRUE(game.isShown("Notice_NotSaving"));
    EXPECT_THAT(game.textOf("Notice_NotSaving"),
                AllOf(HasSubstr("Your progress is not being saved"), HasSubstr(file.string()), HasSubstr("(full)")));
    open("LevelScene");
    EXPECT_TRUE(game.isShown("Notice_NotSaving"));
    game.click("Button_CloseNotSaving");

    // It keeps trying, without a word more.
    saveOptions();
    saveOptions();
    // A failed save leaves the flag raised, so the change is still waiting to be written. The
    // success below lowers it.
    EXPECT_TRUE(data.ModifyUserData);
    EXPECT_FALSE(game.isShown("Notice_NotSaving"));

    refuseWrites(file, false);
    saveOptions();
    EXPECT_FALSE(data.ModifyUserData);
    refuseWrites(file, true);
    saveOptions();
    EXPECT_TRUE(game.isShown("Notice_NotSaving"));
    // Nobody closes it this time: it goes by itself.
    game.wait(21);
    EXPECT_FALSE(game.isShown("Notice_NotSaving"));
}

}  // namespace
}  // namespace ember
