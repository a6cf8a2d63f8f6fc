#pragma once

#include <stdexcept>

namespace ember {

/// Base of the few things a running game has exactly one of: the world, the store, the input. Each is an ordinary
/// object that its owner makes and injects into; while it lives, everybody else reaches it through `current()`.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static T& current() {
        if (!instance_) [[unlikely]]
            throw std::logic_error("A service was used while it is not running");
        return static_cast<T&>(*instance_);
    }

protected:
    Current() : previous_(instance_) { instance_ = this; }
    ~Current() { instance_ = previous_; }

private:
    static inline Current* instance_ = nullptr;
    Current* previous_;
};

}  // namespace ember
