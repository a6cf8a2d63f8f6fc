#include "engine/storage/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "engine/base/log.h"

namespace ember {
namespace {

/// A start can wait for a backup or another tool that holds the file for a while.
constexpr std::chrono::milliseconds openingWait{10'000};
/// A flush runs in a frame: what it cannot write now stays in memory for the next one.
constexpr std::chrono::milliseconds flushingWait{250};

/// SQLite's own file system takes a path of at most 512 bytes, and a journal's is 8 bytes longer than its file's.
constexpr std::size_t longestPlainPath = 500;

/// SQLite's own file system, except that it takes an absolute path as it is instead of following its links. So a file
/// under "/proc/self/fd/N", a folder that is open, keeps a short path however long the folder's own path is.
const char* pathAsGiven() {
    static sqlite3_vfs files = [] {
        sqlite3_vfs plain = *sqlite3_vfs_find(nullptr);
        plain.zName = "path-as-given";
        plain.xFullPathname = [](sqlite3_vfs*, const char* path, int room, char* full) {
            if (path[0] != '/' || std::strlen(path) >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
            std::strcpy(full, path);
            return SQLITE_OK;
        };
        return plain;
    }();
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&files, 0);
    return files.zName;
}

/// An open folder, which the kernel reaches by its number however long its path is.
class OpenFolder {
public:
    explicit OpenFolder(const std::filesystem::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    /// The file in it by a short path, or none when the folder could not be opened.
    std::optional<std::string> pathOf(const std::filesystem::path& name) const {
        if (descriptor_ < 0) return std::nullopt;
        return fmt::format("/proc/self/fd/{}/{}", descriptor_, name.string());
    }

private:
    int descriptor_;
};

/// What the store's file refused, and why in the words of its library.
class Refused : public std::runtime_error {
public:
    Refused(const std::filesystem::path& file, std::string_view reason)
        : std::runtime_error(fmt::format("Cannot use the store {}: {}", file.string(), reason)), reason(reason) {}

    std::string reason;
};

}  // namespace

class Store::Database {
public:
    Database(std::filesystem::path file, Durability durability) : file_(std::move(file)) {
        sqlite3* opened = nullptr;
        const int result = openFile(opened);
        connection_.reset(opened);
        if (result != SQLITE_OK && folder_)
            fail(fmt::format("{} (a path of {} characters)", sqlite3_errmsg(opened), file_.string().size()));
        check(result);
        if (sqlite3_db_readonly(opened, "main")) fail("it is read-only");

        waitForOthers(openingWait);
        execute(durability == Durability::Synced ? "PRAGMA synchronous = EXTRA" : "PRAGMA synchronous = OFF");
        settleTable();
    }

    Entries read() {
        Entries entries;
        const Statement rows = prepare("SELECT key, value FROM entries");
        while (step(rows)) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
                entries.emplace(textAt(rows, 0), sqlite3_column_int(rows.get(), 1));
            else
                entries.emplace(textAt(rows, 0), textAt(rows, 1));
        }
        return entries;
    }

    /// How long a statement waits for another program that is using the file, before it fails.
    void waitForOthers(std::chrono::milliseconds wait) {
        wait_ = wait;
        sqlite3_busy_timeout(connection_.get(), static_cast<int>(wait.count()));
    }

    /// Makes the given keys what they are in `entries`, in one transaction.
    void write(const Keys& keys, const Entries& entries) {
        execute("BEGIN IMMEDIATE");
        try {
            for (const auto& key : keys) {
                if (const auto entry = entries.find(key); entry != entries.end())
                    replace(key, entry->second);
                else
                    erase(key);
            }
            execute("COMMIT");
        } catch (const std::exception&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    struct Release {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int openFile(sqlite3*& opened) {
        const auto plainly = [&] { return sqlite3_open(file_.c_str(), &opened); };
        if (file_.string().size() <= longestPlainPath) return plainly();
        folder_.emplace(std::filesystem::absolute(file_).parent_path());
        const auto shortPath = folder_->pathOf(file_.filename());
        if (!shortPath) fail(fmt::format("its folder cannot be opened: {}", std::strerror(errno)));
        return sqlite3_open_v2(shortPath->c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, pathAsGiven());
    }

    /// Makes sure that `entries` is a table in which each key has one row, as a save relies on. One that another tool
    /// made without its key, where a save added a row instead of replacing it, keeps the newest row of each key.
    void settleTable() {
        const std::string kind = kindOfTable();
        if (kind.empty()) return execute("CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
        if (kind != "table") fail(fmt::format("entries is a {} in it, not a table, so nothing could be saved", kind));

        const std::vector<Column> columns = columnsOfTable();
        const auto named = [&](std::string_view name) {
            return std::ranges::find(columns, name, &Column::name) != columns.end();
        };
        if (columns.size() != 2 || !named("key") || !named("value")) {
            std::string names;
            for (const Column& column : columns) names += (names.empty() ? "" : ", ") + column.name;
            fail(fmt::format("its table entries has the columns ({}), not (key, value)", names));
        }
        if (!isKeyed(columns)) addKey();
    }

    struct Column {
        std::string name;
        std::string type;
        int keyPosition = 0;
    };

    std::string kindOfTable() {
        const Statement schema = prepare("SELECT type FROM sqlite_schema WHERE name = 'entries' COLLATE NOCASE");
        return step(schema) ? textAt(schema, 0) : "";
    }

    std::vector<Column> columnsOfTable() {
        std::vector<Column> columns;
        const Statement table = prepare("SELECT lower(name), upper(type), pk FROM pragma_table_info('entries')");
        while (step(table)) columns.push_back({textAt(table, 0), textAt(table, 1), sqlite3_column_int(table.get(), 2)});
        return columns;
    }

    /// The key alone is the primary key and keeps texts as they are; the value keeps texts and integers apart.
    static bool isKeyed(const std::vector<Column>& columns) {
        return std::ranges::all_of(columns, [](const Column& column) {
            if (column.name == "key") return column.keyPosition == 1 && column.type == "TEXT";
            return column.keyPosition == 0 && (column.type.empty() || column.type == "BLOB");
        });
    }

    void addKey() {
        const auto count = [&](const char* sql) {
            const Statement statement = prepare(sql);
            step(statement);
            return sqlite3_column_int64(statement.get(), 0);
        };
        execute("BEGIN IMMEDIATE");
        try {
            const auto rows = count("SELECT count(*) FROM entries");
            execute("CREATE TABLE keyed_entries(key TEXT PRIMARY KEY, value)");
            // A row added later has a higher row number than every row there was.
            execute(
                "INSERT INTO keyed_entries SELECT key, value FROM entries "
                "WHERE rowid IN (SELECT max(rowid) FROM entries GROUP BY key)");
            const auto keys = count("SELECT count(*) FROM keyed_entries");
            execute("DROP TABLE entries");
            execute("ALTER TABLE keyed_entries RENAME TO entries");
            execute("COMMIT");
            logWarning(
                "The store {} kept its entries without a key, so that saves added rows; it now keeps the newest "
                "row of each of its {} keys and has dropped {} older rows",
                file_.string(), keys, rows - keys);
        } catch (const std::runtime_error& error) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw std::runtime_error(
                fmt::format("{}. Its table entries has no key, and could not be given one, so it "
                            "is left as it was",
                            error.what()));
        }
    }

    void replace(const std::string& key, const Value& value) {
        const Statement statement = prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
        bind(statement, 1, key);
        std::visit([&](const auto& content) { bind(statement, 2, content); }, value);
        step(statement);
    }

    void erase(const std::string& key) {
        const Statement statement = prepare("DELETE FROM entries WHERE key = ?");
        bind(statement, 1, key);
        step(statement);
    }

    void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    void bind(const Statement& statement, int index, const std::string& text) {
        check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void bind(const Statement& statement, int index, int number) {
        check(sqlite3_bind_int(statement.get(), index, number));
    }

    /// Whether the statement gave a row.
    bool step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
        return result == SQLITE_ROW;
    }

    static std::string textAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
    }

    void check(int result) const {
        if (result == SQLITE_BUSY)
            fail(fmt::format("{}, by another program, for more than {} s", sqlite3_errmsg(connection_.get()),
                             std::chrono::duration<float>(wait_).count()));
        if (result != SQLITE_OK) fail(sqlite3_errmsg(connection_.get()));
    }
    [[noreturn]] void fail(std::string_view reason) const { throw Refused(file_, reason); }

    std::filesystem::path file_;
    /// Holds the folder of a file whose path is too long for SQLite, for as long as the file is open.
    std::optional<OpenFolder> folder_;
    std::unique_ptr<sqlite3, Release> connection_;
    std::chrono::milliseconds wait_{0};
};

Store::Store() = default;

Store::Store(const std::filesystem::path& file, Durability durability)
    : file_(file), database_(std::make_unique<Database>(file, durability)), entries_(database_->read()) {
    database_->waitForOthers(flushingWait);
}

Store::~Store() {
    flushAtEnd();
}

void Store::flushAtEnd() noexcept {
    try {
        flush();
    } catch (...) {  // NOLINT(bugprone-empty-catch): there is nobody left to tell
    }
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = find<std::string>(key);
    return text ? *text : std::string(fallback);
}

bool Store::isText(std::string_view key) const {
    return find<std::string>(key) != nullptr;
}

std::string Store::asText(std::string_view key) const {
    const auto* number = find<int>(key);
    return number ? std::to_string(*number) : getString(key);
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto* number = find<int>(key);
    return number ? *number : fallback;
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Store::setInt(std::string_view key, int value) {
    set(key, value);
}

void Store::set(std::string_view key, Value value) {
    changed_.emplace(key);
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void Store::remove(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    changed_.emplace(key);
    entries_.erase(entry);
}

void Store::removeAll() {
    for (const auto& [key, value] : entries_) changed_.insert(key);
    entries_.clear();
}

bool Store::flush() {
    if (openBatches_ > 0) return true;
    try {
        if (database_ && !changed_.empty()) database_->write(changed_, entries_);
    } catch (const Refused& error) {
        // Once for each time the disk begins to refuse, which a full disk may do for a long while.
        if (std::exchange(refusal_, error.reason).empty())
            logWarning("The latest changes are not saved yet. {}", error.what());
        return false;
    }
    if (!std::exchange(refusal_, {}).empty()) logInfo("The changes that the store held back are saved.");
    changed_.clear();
    return true;
}

}  // namespace ember
