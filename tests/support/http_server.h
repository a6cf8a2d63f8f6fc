#pragma once

#include <map>
#include <string>
#include <thread>

namespace ember {

/// A web server on the loopback address that serves a fixed set of pages while it lives. Any other path gives 404.
class HttpServer {
public:
    struct Page {
        std::string body;
        int status = 200;
        /// Where a redirection leads.
        std::string location;
        /// Takes the request and never answers it.
        bool hangs = false;
    };

    /// By path, such as "/waves.xml".
    explicit HttpServer(std::map<std::string, Page> pages);
    ~HttpServer();

    std::string addressOf(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serve() const;
    /// Whether it has answered.
    bool answer(int connection) const;

    const std::map<std::string, Page> pages_;
    int listener_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ember
