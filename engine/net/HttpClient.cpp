#include "engine/net/HttpClient.h"

#include "engine/net/TransferQueue.h"

namespace {

constexpr std::size_t kMaxRequestsAtOnce = 16;

}  // namespace

HttpClient::HttpClient() : transfers(std::make_unique<TransferQueue>(kMaxRequestsAtOnce)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback onReply) {
    const Transfer::Timeouts timeouts{.connect = connectTimeout > 0 ? connectTimeout : kDefaultConnectTimeout,
                                      .read = readTimeout > 0 ? readTimeout : kDefaultReadTimeout};
    transfers->add({.request = std::move(request), .timeouts = timeouts, .onDone = std::move(onReply)});
}
