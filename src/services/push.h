#pragma once

#include <functional>
#include <string>

#include "engine/base/current.h"
#include "engine/base/ordered_map.h"

namespace ember {

struct Notification {
    std::string id;
    OrderedMap<std::string, std::string> additionalData;
};

/// Tells the game of the notifications that the player has opened. The one made last is the one in use.
class Push : public Current<Push> {
public:
    using Handler = std::function<void(const Notification&)>;

    virtual ~Push() = default;

    /// The handler is called on later frames. A notification that merely arrives never interrupts the game.
    virtual void start(const std::string& applicationId, Handler onOpened) = 0;
    /// How the service addresses this player; empty until it is started.
    virtual std::string userId() const = 0;
};

inline Push& push() {
    return Push::current();
}

}  // namespace ember
