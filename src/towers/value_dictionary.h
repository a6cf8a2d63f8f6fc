#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// The name of a characteristic, interned: making one searches a table, comparing two costs nothing. Names are exact
/// and case-sensitive. Those that the code reads are in `value_keys.h`.
class ValueKey {
public:
    explicit ValueKey(std::string_view name);

    std::string_view name() const;
    bool operator==(const ValueKey&) const = default;

private:
    friend class ValueDictionary;

    std::uint16_t id_ = 0;
};

/// The characteristics of a tower, a strike or a weapon. Every shot takes a copy, so copying allocates nothing.
class ValueDictionary {
public:
    static constexpr std::size_t capacity = 48;

    bool contains(ValueKey key) const { return indexOf(key) < size_; }

    std::optional<float> find(ValueKey key) const {
        const std::size_t index = indexOf(key);
        return index < size_ ? std::optional(values_[index]) : std::nullopt;
    }

    /// The value under a key that must be there; the error names the key.
    float operator[](ValueKey key) const { return values_[requiredIndexOf(key)]; }
    float& operator[](ValueKey key) { return values_[requiredIndexOf(key)]; }

    /// Adds or replaces a value. Throws when the dictionary is full.
    void set(ValueKey key, float value);

private:
    std::size_t indexOf(ValueKey key) const {
        std::size_t index = 0;
        while (index < size_ && ids_[index] != key.id_) ++index;
        return index;
    }

    std::size_t requiredIndexOf(ValueKey key) const {
        const std::size_t index = indexOf(key);
        if (index == size_) [[unlikely]]
            throwMissing(key);
        return index;
    }

    [[noreturn]] static void throwMissing(ValueKey key);

    std::array<std::uint16_t, capacity> ids_{};
    std::array<float, capacity> values_{};
    std::size_t size_ = 0;
};

}  // namespace ember
