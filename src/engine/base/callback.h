/*
 * Invokes an optional callback; an empty std::function counts as nothing to do.
 */
#pragma once

#include <functional>
#include <utility>

namespace ember {

template <class Signature, class... Args>
void callIfSet(const std::function<Signature>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace ember
