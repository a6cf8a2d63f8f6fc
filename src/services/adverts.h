#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace ember {

enum class AdvertOutcome { Finished, Skipped, Failed };

/// Shows adverts, by the name of their placement. The one made last is the one in use.
class Adverts : public Current<Adverts> {
public:
    using Answer = std::function<void(AdvertOutcome)>;

    virtual ~Adverts() = default;

    /// What analytics calls this source of adverts.
    virtual std::string network() const = 0;

    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;

    /// Whether the placement holds an advert at all, and whether it could be shown this moment.
    virtual bool hasContent(std::string_view placement) const = 0;
    virtual bool isReady(std::string_view placement) const = 0;
    /// Answers once, on a later frame.
    virtual void show(const std::string& placement, Answer answer) = 0;
};

inline Adverts& adverts() {
    return Adverts::current();
}

}  // namespace ember
