#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/current.h"

namespace ember {

/// The player's persistent texts and integers, by key. Changes are seen at once and reach the disk with `flush`.
class Store : public Current<Store> {
public:
    enum class Durability {
        /// A flush that has returned survives a power cut.
        Synced,
        /// It only survives the end of the program, and is much faster: for throw-away profiles.
        Unsynced,
    };

    /// Holds back every flush while it lives and flushes at its end, so that several saves reach the disk as one.
    class Batch {
    public:
        Batch() : store_(&current()) { ++store_->openBatches_; }
        Batch(const Batch&) = delete;
        ~Batch() {
            --store_->openBatches_;
            store_->flushAtEnd();
        }

    private:
        Store* store_;
    };

    /// A store that lives in memory only.
    Store();
    /// Opens or creates the file, waiting up to 10 s for another program that holds it locked. Throws, naming it, when
    /// it is damaged, cannot be written or stays locked, and leaves it as it is.
    explicit Store(const std::filesystem::path& file, Durability durability = Durability::Synced);
    /// Flushes.
    ~Store();

    bool has(std::string_view key) const { return entries_.contains(key); }
    /// Whether the key's present value, or its absence, has reached the disk.
    bool isSaved(std::string_view key) const { return !changed_.contains(key); }
    /// In alphabetical order.
    std::vector<std::string> keys() const;

    /// Whether the key holds a text, rather than an integer.
    bool isText(std::string_view key) const;
    /// The value of either kind as a text, as another program would show it; empty for an absent key.
    std::string asText(std::string_view key) const;

    /// A key that is absent, or holds the other kind of value, gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void remove(std::string_view key);
    void removeAll();

    /// Writes all changes since the last flush. When the disk refuses, it writes none, logs why (once, until a flush
    /// succeeds again) and answers false: the game goes on with them in memory, and the next flush tries again.
    bool flush();

    /// While flushes fail: why the last one did, as the file's library puts it. Empty once one has succeeded.
    const std::string& refusal() const { return refusal_; }
    /// Empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    class Database;
    using Value = std::variant<std::string, int>;
    using Entries = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    void set(std::string_view key, Value value);
    /// A flush for destructors, which must not throw: what fails has been logged by `flush`, or cannot be.
    void flushAtEnd() noexcept;
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    Entries entries_;
    Keys changed_;
    int openBatches_ = 0;
    std::string refusal_;
};

inline Store& store() {
    return Store::current();
}

}  // namespace ember
