/*
 * Checks the key-value Store on real SQLite files, with a second, plain connection playing another
 * program that changes, reads or locks the same file. Changes gather in memory and reach the file
 * with flush() or when the Store is destroyed, so many tests close one in an inner block and open
 * the file again to see what was written. A file that cannot be used makes the constructor throw
 * with its path, while a flush that fails returns false and keeps its changes.
 */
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
        // Each call has a connection of its own and closes it, so it holds no lock when a Store
        // next opens the file. sqlite3_exec runs several statements split by semicolons, which
        // some of the schemas below need.
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    /// The first column of the first row, as another program would read it.
    std::string query(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
        std::string answer;
        // No row and a null value both give an empty text. The characters belong to the statement,
        // so they are copied before it is finalized.
        if (sqlite3_step(statement) == SQLITE_ROW)
            if (const auto* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return answer;
    }

    // The path below is built from the folder, so the folder has to be declared first.
    TempFolder folder;
    std::filesystem::path file = folder / "store.db";
};

TEST_F(StoreFile, KeepsTextsAndIntegersApartAcrossRuns) {
    // The length is given because the text holds a zero byte: 24 bytes, the zero, a space and the
    // two bytes of the Cyrillic letter make 28. Without it the string would end after 24.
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
    // An empty text is a value, so the fallback is not used. Reading under the wrong type does
    // give the fallback: "12", stored as a text, is not turned into the number 12.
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
        // Flushed first, so that the removal has to reach a row in the file and not only a change
        // still in memory.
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
    // The temporary Store reads the file as it stands, while the first one is still open with its
    // changes unwritten.
    EXPECT_THAT(Store(file).keys(), ElementsAre());
    store.flush();

    // The order counts: the flush has to clear a and b and still write c, which was set after the
    // clearing.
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
    // RAISE(FAIL) stops the insert but leaves the transaction open with what was done before it,
    // so a new "record" already written has to be rolled back by the store itself.
    runSql("CREATE TRIGGER jam BEFORE INSERT ON entries WHEN NEW.key = 'sum' BEGIN SELECT RAISE(FAIL, 'full'); END");

    store.setString("record", "new");
    store.setString("sum", "of new");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(logWatch().saw("store.db"));
    EXPECT_EQ(Store(file).getString("record"), "old");

    runSql("DROP TRIGGER jam");
    // Nothing is set again: the failed flush has kept both changes for this one.
    store.flush();
    EXPECT_EQ(Store(file).getString("record"), "new");
    EXPECT_EQ(Store(file).getString("sum"), "of new");
}

TEST_F(StoreFile, OneThatAnotherProgramHoldsIsWaitedForAndNamedWhenItStaysHeld) {
    { Store(file).setInt("coins", 7); }
    // Locks the file from a new thread for the given span and returns that thread, which the
    // caller must join. The future holds the caller back until the lock is taken; otherwise the
    // Store could get in first. The span is copied because the thread still uses it after this
    // lambda has returned.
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

    // The two spans frame the store's patience: it outlasts a lock of 3 seconds and gives up on
    // one of 11.
    auto forLong = holdFor(std::chrono::seconds(11));
    EXPECT_THAT([&] { Store store(file); }, throwsWith(file.string() + ": database is locked, by another program"));
    forLong.join();
}

TEST_F(StoreFile, ATableWithoutItsKeyKeepsTheNewestRowOfEachKeyAndIsGivenTheKey) {
    // As a tool makes it from "entries(key, value)", after a few saves that added rows instead of replacing them.
    for (const char* shape :
         {"entries(key, value)", "entries(key TEXT, value)", "entries(key TEXT PRIMARY KEY, value TEXT)",
          "entries(value, key PRIMARY KEY)", "entries(key TEXT, value, PRIMARY KEY(key, value))"}) {
        SCOPED_TRACE(shape);
        std::filesystem::remove(file);
        // Where the shape has a key but the wrong kinds of column, rows replace each other as they should.
        runSql(fmt::format("CREATE TABLE {}", shape).c_str());
        for (const char* row : {"'coins', '4321'", "'flag', 1", "'coins', '4421'", "'coins', '4521'"})
            runSql(fmt::format("INSERT OR REPLACE INTO entries(key, value) VALUES({})", row).c_str());
        // Two keys stay, so the rest are older rows. Without a key, or with one over both columns,
        // all four rows are there and 2 are older; where key alone is the primary key, replacing
        // has left two rows and 0 are older.
        const int older = std::stoi(query("SELECT count(*) FROM entries")) - 2;
        {
            Store store(file);
            EXPECT_EQ(store.getString("coins"), "4521");
            EXPECT_TRUE(logWatch().saw(
                fmt::format("it now keeps the newest row of each of its 2 keys and has dropped {} older rows", older)));
            store.setString("coins", "4621");
            store.setInt("number", 7);
        }
        EXPECT_EQ(query("SELECT count(*) FROM entries WHERE key = 'coins'"), "1");
        // The exact wording is compared. A value column without a type keeps integers and texts as
        // they come, whereas one declared TEXT would turn the number 7 into '7'.
        EXPECT_EQ(query("SELECT sql FROM sqlite_schema WHERE name = 'entries'"),
                  "CREATE TABLE \"entries\"(key TEXT PRIMARY KEY, value)");
        const Store reopened(file);
        EXPECT_EQ(reopened.getString("coins"), "4621");
        EXPECT_EQ(reopened.getInt("number"), 7);
        EXPECT_THAT(reopened.keys(), ElementsAre("coins", "flag", "number"));
    }
}

TEST_F(StoreFile, OneWhoseEntriesCannotBeKeptIsNamedAndLeftAlone) {
    const struct {
        const char* sql;
        const char* reason;
    } cases[] = {
        {"CREATE TABLE saves(key TEXT PRIMARY KEY, value); CREATE VIEW entries AS SELECT * FROM saves",
         "entries is a view in it, not a table"},
        {"CREATE TABLE entries(key TEXT PRIMARY KEY, value, at)", "has the columns (key, value, at), not (key, value)"},
        {"CREATE TABLE entries(name TEXT PRIMARY KEY, value)", "has the columns (name, value), not (key, value)"},
        // The same key once as a number and once as a text: either would be lost.
        {"CREATE TABLE entries(key, value); INSERT INTO entries VALUES(5, 'a'), ('5', 'b')",
         "has no key, and could not be given one"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.sql);
        std::filesystem::remove(file);
        runSql(fault.sql);
        const std::string schema = query("SELECT group_concat(sql, ';') FROM sqlite_schema");
        // Opened once for the path and once for the reason. The schema has to read the same
        // afterwards, so neither attempt may leave a half-made table behind.
        EXPECT_THAT([&] { Store store(file); }, throwsWith(file.string() + ": "));
        EXPECT_THAT([&] { Store store(file); }, throwsWith(fault.reason));
        EXPECT_EQ(query("SELECT group_concat(sql, ';') FROM sqlite_schema"), schema);
    }
}

TEST_F(StoreFile, ALongPathIsNoHindrance) {
    // SQLite's own limit is 512 bytes; a path can have 4,096.
    std::filesystem::path deep = folder.path();
    while (deep.string().size() < 3900) deep /= std::string(200, 'd');
    std::filesystem::create_directories(deep);
    {
        Store store(deep / "store.db");
        store.setInt("coins", 4321);
        EXPECT_TRUE(store.flush());
        // Not flushed, so the destructor has to write it, through the long path as well.
        store.setInt("coins", 4421);
    }
    EXPECT_EQ(Store(deep / "store.db").getInt("coins"), 4421);
    EXPECT_TRUE(exists(deep / "store.db"));
    EXPECT_FALSE(exists(deep / "store.db-journal"));
    EXPECT_THAT([&] { Store store(deep / "missing/store.db"); },
                throwsWith("missing/store.db: its folder cannot be opened"));
}

TEST_F(StoreFile, OneThatCannotBeOpenedIsNamedAndLeftAlone) {
    const std::string rubbish(5000, 'x');
    // SQLite does not read a file's content on opening the connection, so the rubbish shows only
    // at the first use; the store must still throw from its constructor and leave the bytes as
    // they were.
    writeFile(file, rubbish);
    EXPECT_THAT([&] { Store store(file); }, throwsWith(file.string()));
    EXPECT_EQ(readFile(file), rubbish);

    EXPECT_THAT([&] { Store store(folder / "missing/store.db"); }, throwsWith("missing/store.db"));
}

}  // namespace
}  // namespace ember
