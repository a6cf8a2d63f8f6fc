/*
 * Keeps the subscriptions of all events in one list and compares names on each call. Removal only
 * clears an entry's listener, after which lookup and delivery pass over it. The next `add` outside
 * a broadcast sweeps it out.
 */
#include "engine/scene/messenger.h"

#include <fmt/core.h>

#include <algorithm>

namespace ember {

void Messenger::add(Subscription subscription) {
    // Sweeping during a broadcast would shift entries under its index: with entry 0 gone while
    // entry 1 runs, entry 2 would become 1 and be missed.
    if (broadcastDepth_ == 0) std::erase_if(subscriptions_, [](const auto& old) { return !old.listener; });
    subscriptions_.push_back(std::move(subscription));
}

void Messenger::remove(std::string_view event, const Component& listener) {
    for (auto& subscription : subscriptions_)
        if (subscription.listener == &listener && subscription.event == event) subscription.listener = nullptr;
}

bool Messenger::isHeard(std::string_view event) const {
    return std::ranges::any_of(subscriptions_, [&](const auto& each) { return each.listener && each.event == event; });
}

void Messenger::deliver(std::string_view event, const std::function<void(const std::any&)>& call) {
    if (!isHeard(event)) throw std::logic_error(fmt::format("Nobody listens to \"{}\"", event));

    // A count rather than a flag, since a handler may broadcast in turn.
    ++broadcastDepth_;
    // By index, since a handler may subscribe; who subscribes now hears the next broadcast.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = subscriptions_.size(); i < count; ++i) {
        const Subscription& subscription = subscriptions_[i];
        if (subscription.listener && subscription.event == event)
            subscription.listener->guarded([&] { call(subscription.handler); });
    }
    --broadcastDepth_;
}

}  // namespace ember
