#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/current.h"
#include "engine/scene/component.h"

namespace ember {

/// Names an event and the types of its arguments: `constexpr Event<int> waveStarted{"WAVE_STARTED"}`.
template <class... Args>
struct Event {
    std::string_view name;
};

/// Delivers named events to the components that listen, in the order in which they began to.
class Messenger : public Current<Messenger> {
public:
    /// Listens until `removeListener` or the listener's destruction.
    template <class T, class Base, class... Args>
    void addListener(Event<Args...> event, T& listener, void (Base::*handler)(Args...)) {
        add({event.name, listener, Handler<Args...>(std::bind_front(handler, &listener))});
    }

    template <class... Args>
    void removeListener(Event<Args...> event, const Component& listener) {
        remove(event.name, listener);
    }

    template <class... Args>
    bool hasListener(Event<Args...> event) const {
        return isHeard(event.name);
    }

    /// Calls those who listen at this moment and still do when their turn comes. Having no listener is an error.
    template <class... Args>
    void broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
        deliver(event.name, [&](const std::any& handler) { std::any_cast<const Handler<Args...>&>(handler)(args...); });
    }

private:
    template <class... Args>
    using Handler = std::function<void(Args...)>;

    struct Subscription {
        std::string_view event;
        Ref<Component> listener;
        std::any handler;
    };

    void add(Subscription subscription);
    void remove(std::string_view event, const Component& listener);
    bool isHeard(std::string_view event) const;
    void deliver(std::string_view event, const std::function<void(const std::any&)>& call);

    /// A deque, so that a handler stays where it is while it adds listeners.
    std::deque<Subscription> subscriptions_;
    int broadcastDepth_ = 0;
};

inline Messenger& messenger() {
    return Messenger::current();
}

}  // namespace ember
