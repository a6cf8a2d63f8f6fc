/*
 * Answers HTTP requests one at a time on a background thread, from a map that stays constant. The
 * constructor listens and learns its port before the thread starts, so addresses can be handed out
 * as soon as it returns. The destructor wakes the thread, waits for it and then frees the
 * listener.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace ember {
namespace {

std::string requestedPath(int connection) {
    std::string request;
    // Byte by byte, so that reading stops right at the blank line. A closed or silent connection
    // ends it too, and the path is then taken from what has come.
    for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) request += byte;

    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

HttpServer::HttpServer(std::map<std::string, Page> pages)
    : pages_(std::move(pages)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy that the machine is set up to use could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system choose a free one; `getsockname` then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 || getsockname(listener_, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&HttpServer::serve, this);
}

HttpServer::~HttpServer() {
    // Ends the blocked `accept`. Closing waits for the join, as the thread still uses the
    // descriptor until then.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void HttpServer::serve() const {
    std::vector<int> hanging;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        // One thread serves all, so a silent client would otherwise hold up the next ones and the
        // destructor's join.
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (answer(connection))
            close(connection);
        else
            hanging.push_back(connection);
    }
    // Kept open until now, so that their clients wait instead of seeing the connection close.
    for (const int connection : hanging) close(connection);
}

bool HttpServer::answer(int connection) const {
    const auto found = pages_.find(requestedPath(connection));
    const Page page = found != pages_.end() ? found->second : Page{"There is no such page.", 404};
    if (page.hangs) return false;

    const std::string reply =
        fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", page.status,
                    page.body.size(), page.location.empty() ? "" : "Location: " + page.location + "\r\n", page.body);
    // Without this flag, a client that has already gone would end the whole process with SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    return true;
}

}  // namespace ember
