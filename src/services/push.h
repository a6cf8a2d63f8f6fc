#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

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
    /// Takes notifications, a few at a time, and answers for each whether it is done with for good: its effects have
    /// reached the disk. One that is not is offered again later, in this run or the next.
    using Handler = std::function<std::vector<bool>(std::span<const Notification>)>;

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
