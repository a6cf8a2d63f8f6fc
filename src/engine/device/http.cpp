/*
 * Downloads a document through libcurl without blocking. The constructor only sets the transfer
 * up; each call of `isDone` then moves it forward on the caller's thread, so the owner has to keep
 * polling. Bytes gather in a private buffer and reach `text` only on success, while a failure sets
 * `error`.
 */
#include "engine/device/http.h"

#include <curl/curl.h>

#include <stdexcept>

namespace ember {
namespace {

class NetworkDownload final : public Download {
public:
    NetworkDownload(const std::string& address, std::chrono::milliseconds timeOut, std::size_t maxBytes)
        : maxBytes_(maxBytes) {
        CURL* request = request_.get();
        if (!request || !transfers_) throw std::runtime_error("Cannot start to download " + address);

        curl_easy_setopt(request, CURLOPT_URL, address.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, 5L);
        // A status of 400 or above fails the transfer, so that an error page is not taken for the
        // document.
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &NetworkDownload::receive);
        // curl keeps this pointer, so the object must stay in place until its handle is removed.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(transfers_.get(), request);
    }

    // Runs before the members release their handles, so that neither is cleaned up while still
    // joined to the other.
    ~NetworkDownload() override { curl_multi_remove_handle(transfers_.get(), request_.get()); }

    bool isDone() override {
        if (done_) return true;

        int count = 0;
        // This result covers only the multi handle; how the transfer itself went arrives as a
        // message once it has ended.
        if (const CURLMcode result = curl_multi_perform(transfers_.get(), &count); result != CURLM_OK)
            fail(curl_multi_strerror(result));
        else if (const CURLMsg* message = curl_multi_info_read(transfers_.get(), &count))
            finish(message->data.result);
        return done_;
    }

private:
    struct Release {
        void operator()(CURL* request) const { curl_easy_cleanup(request); }
    };
    struct ReleaseAll {
        void operator()(CURLM* transfers) const { curl_multi_cleanup(transfers); }
    };

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& download = *static_cast<NetworkDownload*>(self);
        // Taking fewer bytes than offered makes curl abort with CURLE_WRITE_ERROR, which `finish`
        // reports as too large. With a limit of 10 and 8 received, 2 more fit and 3 abort.
        if (download.received_.size() + count > download.maxBytes_) return 0;
        download.received_.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return fail("The document is too large");
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        text = std::move(received_);
        done_ = true;
    }

    void fail(const char* reason) {
        error = reason;
        done_ = true;
    }

    std::unique_ptr<CURL, Release> request_{curl_easy_init()};
    std::unique_ptr<CURLM, ReleaseAll> transfers_{curl_multi_init()};
    std::size_t maxBytes_;
    std::string received_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<Download> NetworkHttp::download(const std::string& address) {
    return std::make_unique<NetworkDownload>(address, timeOut, maxBytes);
}

}  // namespace ember
