/*
 * Downloads documents from a small local server through NetworkHttp and checks what each Download
 * ends with: its text, or an error and no text. The fixture's server offers a plain page, a large
 * one, two redirects and an address that hangs.
 */
#include <gmock/gmock.h>

#include "engine/device/http.h"
#include "support/http_server.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

class Downloads : public testing::Test {
protected:
    std::unique_ptr<Download> fetch(const std::string& address) {
        // Blocks the test until the download reports that it is done, so a request needs a
        // time-out that ends it.
        auto download = network.download(address);
        while (!download->isDone()) std::this_thread::sleep_for(1ms);
        return download;
    }

    // Declared before the server, whose initialiser reads it; members are built in the order of
    // declaration.
    const std::string large = std::string(300'000, 'x');
    HttpServer server{{{"/small", {"<waves/>"}},
                       {"/large", {large}},
                       {"/moved", {.status = 302, .location = "/small"}},
                       {"/to-a-file", {.status = 302, .location = "file:///etc/passwd"}},
                       {"/silent", {.hangs = true}}}};
    NetworkHttp network;
};

TEST_F(Downloads, BringTheWholeDocument) {
    EXPECT_EQ(fetch(server.addressOf("/small"))->text, "<waves/>");
    EXPECT_EQ(fetch(server.addressOf("/moved"))->text, "<waves/>");
    EXPECT_TRUE(fetch(server.addressOf("/large"))->text == large);
}

TEST_F(Downloads, EveryFailureEndsWithAReasonAndNoText) {
    // Below the 300,000 bytes of /large, which therefore fails here although it arrives whole
    // under the default limit.
    network.maxBytes = 100'000;
    for (const std::string& address :
         {server.addressOf("/missing"), server.addressOf("/large"), server.addressOf("/to-a-file"),
          std::string("file:///etc/passwd"), std::string("http://")}) {
        const auto download = fetch(address);
        EXPECT_EQ(download->text, "") << address;
        EXPECT_NE(download->error, "") << address;
    }
}

TEST_F(Downloads, ASilentServerHoldsUpNobodyAndIsGivenUpOn) {
    // An hour cannot run out during the 50 polls, so they show that asking does not block.
    network.timeOut = 1h;
    const auto patient = network.download(server.addressOf("/silent"));
    for (int frame = 0; frame < 50; ++frame) EXPECT_FALSE(patient->isDone());

    network.timeOut = 50ms;
    EXPECT_NE(fetch(server.addressOf("/silent"))->error, "");
}

}  // namespace
}  // namespace ember
