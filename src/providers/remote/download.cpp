/*
 * Reads the whole content of an address into memory with libcurl, within limits of time and size.
 * Download makes the request, Configure points it at a Body that collects the bytes, and Perform
 * drives it so that a stop request can end it midway. Failure codes from curl become a
 * DownloadError in Check, except an HTTP error, for which Download adds the status.
 */
#include "providers/remote/download.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

namespace providers {
namespace {

// The integral_constant converts to the function that it holds, so unique_ptr can call it as a
// deleter without storing a pointer.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

struct Body {
    // Curl always passes 1 as the item size, so `count` is the number of bytes. Returning less
    // than `count` makes curl end with CURLE_WRITE_ERROR, which Check reports as too large.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Body& body = *static_cast<Body*>(self);
        // Subtracting cannot wrap, since the bytes held never exceed the limit. With a limit of
        // 262144 and 262000 held, 144 more fit and 145 are refused.
        if (count > body.maxBytes - body.bytes.size()) {
            return 0;
        }
        body.bytes.append(bytes, count);
        return count;
    }

    std::size_t maxBytes;
    std::string bytes;
};

void Check(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) {
        throw DownloadError("the answer is too large");
    }
    if (code != CURLE_OK) {
        // Curl has a fixed text for each code, so the address stays out of the message.
        throw DownloadError(curl_easy_strerror(code));
    }
}

// The request keeps a pointer to `body`, which must stay in place until the transfer is over.
// FAILONERROR turns a status of 400 or more into an error code instead of a body. A timeout of 0
// means no time limit to curl.
void Configure(CURL* request, const std::string& url, const DownloadLimits& limits, Body& body) {
    // The value goes on with its own type, and curl reads numbers as long: hence 1L and the cast
    // of the timeout.
    const auto set = [request](CURLoption option, auto value) { Check(curl_easy_setopt(request, option, value)); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A server may not send us to a local file, nor from a checked connection to an unchecked one.
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "https,http" : "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(CURLOPT_WRITEFUNCTION, &Body::Receive);
    set(CURLOPT_WRITEDATA, &body);
}

/// Unlike curl_easy_perform, it gives up the moment that it is asked to.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
    if (!transfers || curl_multi_add_handle(transfers.get(), request) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Declared after `transfers`, so it is destroyed first and cannot wake a handle that is
    // already released.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0) {
        // Waits for traffic, a wake-up or one second. A wake-up that comes just before the wait is
        // not lost: it ends the next one at once.
        curl_multi_poll(transfers.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(transfers.get(), &queued);
    // There is no message when the loop was left before the transfer ended. The result is copied
    // here because removing the request makes the message invalid.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(transfers.get(), request);
    return result;
}

} // namespace

std::string Download(const std::string& url, const DownloadLimits& limits, std::stop_token stop) {
    // Runs once per process, even if several threads arrive together; later calls check the same
    // stored result.
    static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(libraryStart);

    const Handle<CURL, curl_easy_cleanup> request(curl_easy_init());
    Check(request ? CURLE_OK : CURLE_FAILED_INIT);
    Body body{limits.maxBytes};
    Configure(request.get(), url, limits, body);

    const CURLcode result = Perform(request.get(), stop);
    if (result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        throw DownloadError(fmt::format("the server answered {}", status));
    }
    Check(result);
    // A member is not moved on return by itself; without the move all the bytes would be copied.
    return std::move(body.bytes);
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    // Each name is escaped alone, so the slashes between them survive: "/data/my game" ends as
    // "/data/my%20game".
    for (const std::filesystem::path& name : std::filesystem::absolute(path).relative_path()) {
        const Handle<char, curl_free> escaped(curl_easy_escape(nullptr, name.c_str(), 0));
        url += '/';
        url += escaped.get();
    }
    return url;
}

} // namespace providers
