#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/current.h"

namespace ember {

/// A document on its way. Dropping it cancels the transfer.
class Download {
public:
    virtual ~Download() = default;

    /// Takes what has arrived, without waiting: ask once a frame.
    virtual bool isDone() = 0;

    /// The document, once done; empty after any failure, an answer such as 404 included.
    std::string text;
    /// Why it failed; empty when it did not.
    std::string error;
};

/// Fetches documents by their http or https address. The one made last is the one in use.
class Http : public Current<Http> {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<Download> download(const std::string& address) = 0;
};

/// The real network.
class NetworkHttp final : public Http {
public:
    /// A download that goes beyond either limit fails.
    std::chrono::milliseconds timeOut = std::chrono::seconds(10);
    std::size_t maxBytes = 8 << 20;

    std::unique_ptr<Download> download(const std::string& address) override;
};

inline Http& http() {
    return Http::current();
}

}  // namespace ember
