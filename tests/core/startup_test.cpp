#include <gmock/gmock.h>

#include "support/test_game.h"

namespace ember {
namespace {

TEST(Startup, AFirstStartWorksFromTheShippedDocuments) {
    TestGame game;
    DataManager& data = game.data();
    EXPECT_EQ(data.Dictionary_LevelData.size(), 21u);
}

}  // namespace
}  // namespace ember
