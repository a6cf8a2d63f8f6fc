#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace ember {
namespace {

using testing::ElementsAre;

class StoreFile : public testing::Test {
protected:
    /// Acts on the file as another program would.
    void runSql(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "store.db";
};

TEST_F(StoreFile, KeepsTextsAndIntegersApartAcrossRuns) {
    const std::string awkward("a'; DROP TABLE entries; \0 Ж", 28);
    {
        Store first(file);
        first.setString(awkward, awkward);
        first.setString("digits", "12");
        first.setString("empty", "");
        first.setInt("number", -7);
    }
    const Store second(file);
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getString("empty", "fallback"), "");
    EXPECT_EQ(second.getInt("number"), -7);
    EXPECT_EQ(second.getInt("digits", 5), 5);
    EXPECT_EQ(second.getString("number", "fallback"), "fallback");
}

TEST_F(StoreFile, AKeyThatIsDeletedIsGoneAfterTheNextFlush) {
    {
        Store store(file);
        store.setInt("kept", 1);
        store.setString("dropped", "x");
        store.flush();
        EXPECT_TRUE(store.has("dropped"));
        store.remove("dropped");
        store.remove("never there");
        EXPECT_FALSE(store.has("dropped"));
        EXPECT_EQ(store.getString("dropped", "fallback"), "fallback");
    }
    const Store reopened(file);
    EXPECT_THAT(reopened.keys(), ElementsAre("kept"));
    EXPECT_TRUE(reopened.has("kept"));
}

TEST_F(StoreFile, ChangesReachTheFileOnlyWithAFlush) {
    Store store(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_THAT(Store(file).keys(), ElementsAre());
    store.flush();

    store.removeAll();
    store.setInt("c", 3);
    EXPECT_THAT(Store(file).keys(), ElementsAre("a", "b"));
    store.flush();
    EXPECT_THAT(Store(file).keys(), ElementsAre("c"));
}

TEST_F(StoreFile, AFlushThatFailsHalfWayWritesNothingAndCanBeRepeated) {
    Store store(file);
    store.setString("record", "old");
    store.flush();
    runSql("CREATE TRIGGER jam BEFORE INSERT ON entries WHEN NEW.key = 'sum' BEGIN SELECT RAISE(FAIL, 'full'); END");

    store.setString("record", "new");
    store.setString("sum", "of new");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logWatch().saw("store.db"));
    EXPECT_EQ(Store(file).getString("record"), "old");

    runSql("DROP TRIGGER jam");
    store.flush();
    EXPECT_EQ(Store(file).getString("record"), "new");
    EXPECT_EQ(Store(file).getString("sum"), "of new");
}

TEST_F(StoreFile, OneThatAnotherProgramHoldsIsWaitedForAndNamedWhenItStaysHeld) {
    { Store(file).setInt("coins", 7); }
    const auto holdFor = [&](std::chrono::seconds span) {
        std::promise<void> held;
        auto taken = held.get_future();
        std::thread holder([&, span] {
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            held.set_value();
            std::this_thread::sleep_for(span);
            sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(connection);
        });
        taken.wait();
        return holder;
    };

    auto briefly = holdFor(std::chrono::seconds(3));
    EXPECT_NO_THROW(EXPECT_EQ(Store(file).getInt("coins"), 7));
    briefly.join();

    auto forLong = holdFor(std::chrono::seconds(11));
    EXPECT_THAT([&] { Store store(file); }, throwsWith(file.string() + ": database is locked, by another program"));
    forLong.join();
}

TEST_F(StoreFile, OneThatCannotBeOpenedIsNamedAndLeftAlone) {
    const std::string rubbish(5000, 'x');
    writeFile(file, rubbish);
    EXPECT_THAT([&] { Store store(file); }, throwsWith(file.string()));
    EXPECT_EQ(readFile(file), rubbish);

    EXPECT_THAT([&] { Store store(folder / "missing/store.db"); }, throwsWith("missing/store.db"));
}

}  // namespace
}  // namespace ember
