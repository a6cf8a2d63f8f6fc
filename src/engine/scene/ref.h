#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace ember {

/// What a `Ref` can point at: objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    virtual ~Referable();

private:
    template <class>
    friend class Ref;
    friend class World;

    /// Turns every reference to this empty.
    void expire() { ++generations_[slot_]; }
    [[noreturn]] static void throwEmpty();

    /// The generation that each slot's present holder was born in. Slot 0 belongs to the empty reference.
    static inline std::uint32_t noGenerations_[1] = {1};
    static inline std::uint32_t* generations_ = noGenerations_;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A weak reference to an object or component, or to an interface of one. It turns empty when its target is destroyed
/// or its scene unloads: it then tests false, equals null, and using it throws. It never dangles.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        const Referable& referable = dynamic_cast<const Referable&>(*target);
        slot_ = referable.slot_;
        generation_ = referable.generation_;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.get()), slot_(other.slot_), generation_(other.generation_) {}

    explicit operator bool() const { return Referable::generations_[slot_] == generation_; }

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* get() const { return *this ? target_ : nullptr; }

    T* operator->() const {
        if (!*this) [[unlikely]]
            Referable::throwEmpty();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace ember
