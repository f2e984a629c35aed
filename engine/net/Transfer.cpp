#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodySize = std::size_t{256} << 20;

}  // namespace

Transfer::Transfer(std::uint64_t id, const HttpRequest& request, const Timeouts& timeouts)
    : id(id), handle(curl_easy_init()), readTimeout(timeouts.read) {
    _setRequest(request);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began encrypted must not be talked out of it.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.stall));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::_onBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &Transfer::_onConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
}

Transfer::~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

void Transfer::_setRequest(const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

std::size_t Transfer::_onBytes(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    if (body.size() + size * count > kMaxBodySize) return 0;
    body.append(bytes, size * count);
    return size * count;
}

int Transfer::_onConnected(void* transfer, char*, char*, int, int) {
    auto& connectedAt = static_cast<Transfer*>(transfer)->connectedAt;
    if (!connectedAt) connectedAt = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

std::optional<Transfer::Progress> Transfer::takeProgress() {
    if (body.size() == reportedSize) return std::nullopt;
    reportedSize = body.size();
    curl_off_t expected = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    return Progress{static_cast<std::int64_t>(reportedSize), std::max<std::int64_t>(expected, 0)};
}

bool Transfer::isOverdue() const {
    return readTimeout.count() > 0 && connectedAt && std::chrono::steady_clock::now() - *connectedAt >= readTimeout;
}

HttpResponse Transfer::finish(int result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    HttpResponse response;
    response.code = static_cast<int>(status);
    if (result != CURLE_OK) {
        // The general text, since libcurl's detailed one may quote the URL.
        response.error = curl_easy_strerror(static_cast<CURLcode>(result));
        return response;
    }
    response.body = std::move(body);
    response.succeeded = status >= 200 && status < 300;
    if (!response.succeeded) response.error = "HTTP status " + std::to_string(status);
    return response;
}
