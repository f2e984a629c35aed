/*
 * Builds the game's HTTP requests and turns the replies into the values that callers want.
 * Requests leave through send(), which ties them to an HttpCallbackHolder that later picks the
 * success or the failure callback. sendServerRequest() builds on sendMessage() and opens the
 * Envelope, and checkServerTime() builds on that in turn. The web time request goes its own way,
 * with its own host and parser. Time-outs live in the shared HttpClient, so a request that sets
 * them does so before it is sent.
 */
#include "core/HttpSender.h"

#include <rapidjson/document.h>

#include <charconv>
#include <limits>

#include "core/DataCoder.h"
#include "core/HttpCallbackHolder.h"
#include "core/VeltoValueMap.h"
#include "engine/net/HttpClient.h"
#include "generated/ServerHosts.h"

namespace {

constexpr int kDefaultTimeout = 5;
constexpr int kResultSuccess = 1;
constexpr int kResultMalformed = -777;

/// The reply of one of our servers: {"resultCode": 1, "data": ...}.
class Envelope {
public:
    explicit Envelope(const std::string& body) { DataCoder::getJsonDocFromString(body.c_str(), doc); }

    int resultCode() const {
        const rapidjson::Value* code = VeltoValueMap(doc)["resultCode"].getJsonValue();
        // A missing or non-integer code must not pass for success, so it becomes a value different
        // from kResultSuccess.
        return code && code->IsInt() ? code->GetInt() : kResultMalformed;
    }

    /// Empty unless the server reports success.
    VeltoValueMap data() const { return resultCode() == kResultSuccess ? VeltoValueMap(doc)["data"] : VeltoValueMap(); }

private:
    rapidjson::Document doc;
};

std::string failureText(int code, const std::string& text) {
    return std::to_string(code) + "|" + text;
}

std::string urlAt(const std::string& host, const std::string& rest) {
    // Without this test an empty host would yield an address made of scheme and path alone.
    return host.empty() ? "" : "http://" + host + rest;
}

/// The time service's reply begins with the Unix time in seconds. 0 for anything else.
uint64_t parseWebTime(const std::string& body) {
    // With room to spare, so that time zones and elapsed time can be added safely.
    constexpr uint64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / 2000;
    // from_chars leaves this 0 when the text does not start with a digit or the number is too
    // large. Text after the digits is ignored, so "1700000000 ok" gives 1,700,000,000,000.
    uint64_t seconds = 0;
    std::from_chars(body.data(), body.data() + body.size(), seconds);
    return seconds <= kMaxSeconds ? seconds * 1000 : 0;
}

void send(HttpRequest request, HttpCallbackHolder holder) {
    // The lambda owns the holder, which keeps both callbacks alive until the response comes.
    HttpClient::getInstance()->send(std::move(request), [holder = std::move(holder)](const HttpResponse& response) {
        holder.responseCallback(response);
    });
}

/// Lets a request be sent by a caller who does not care about the answer.
template <class Callback>
Callback orIgnore(Callback callback) {
    // Calling an empty std::function throws, so an empty one is replaced by a function that
    // accepts the arguments and does nothing.
    return callback ? std::move(callback) : Callback([](const auto&...) {});
}

}  // namespace

void HttpSender::_init() {
    // Set here and not in init(), so a later init() resets the server URL and the time-outs but
    // keeps a time host chosen meanwhile.
    timeHost = server_hosts::kTime;
    init();
}

void HttpSender::init() {
    _setTimeouts(kDefaultTimeout);
    serverUrl = urlAt(server_hosts::kGame, ":30000/Game_server_Blorp/");
}

void HttpSender::setTimeoutForConnect(int seconds) {
    HttpClient::getInstance()->setTimeoutForConnect(seconds);
}

void HttpSender::setTimeoutForRead(int seconds) {
    HttpClient::getInstance()->setTimeoutForRead(seconds);
}

int HttpSender::getTimeoutForConnect() const {
    return HttpClient::getInstance()->getTimeoutForConnect();
}

int HttpSender::getTimeoutForRead() const {
    return HttpClient::getInstance()->getTimeoutForRead();
}

void HttpSender::_setTimeouts(float seconds) {
    // Fractions are cut off: 2.9 seconds become 2.
    setTimeoutForConnect(static_cast<int>(seconds));
    setTimeoutForRead(static_cast<int>(seconds));
}

std::string HttpSender::_urlOf(const std::string& path) const {
    // A bare path would be taken for a host name and looked up.
    return serverUrl.empty() ? "" : serverUrl + path;
}

void HttpSender::getMessage(const std::string& path, ReplyCallback onOk, ReplyCallback onErr) {
    send({.url = _urlOf(path)}, {orIgnore(std::move(onOk)), orIgnore(std::move(onErr))});
}

void HttpSender::sendMessage(const std::string& path, const std::string& body, ReplyCallback onOk,
                             ReplyCallback onErr) {
    send({.url = _urlOf(path), .method = HttpRequest::Method::Post, .body = body},
         {orIgnore(std::move(onOk)), orIgnore(std::move(onErr))});
}

void HttpSender::sendServerRequest(const std::string& path, const std::string& body, ServerCallback callback,
                                   float timeout) {
    // Done before the callback is copied into the two lambdas, so that neither has to test it.
    callback = orIgnore(std::move(callback));
    const auto onOk = [callback](int, const std::string& reply) {
        // Must stay alive through the callback, because data points into its document.
        const Envelope envelope(reply);
        const rapidjson::Value* data = envelope.data().getJsonValue();
        // Without data the text names the code first: a resultCode of 3 gives "3|" and the whole
        // body. A failed transfer uses the same form, as in "0|no response".
        callback(data, data ? reply : failureText(envelope.resultCode(), reply));
    };
    _setTimeouts(timeout);
    sendMessage(path, body, onOk,
                [callback](int code, const std::string& text) { callback(nullptr, failureText(code, text)); });
}

void HttpSender::checkServerTime(TimeCallback callback, float timeout) {
    const auto onReply = [callback = orIgnore(std::move(callback))](const rapidjson::Value* data, const std::string&) {
        // The type is tested first because GetUint64() may be called on a matching number only; a
        // string, a fraction or a negative number gives 0.
        callback(data && data->IsUint64() ? data->GetUint64() : 0);
    };
    sendServerRequest("getServer.json", "", onReply, timeout);
}

void HttpSender::sendServerRequestForGameSetting(const std::string& gameId, GameSettingCallback callback,
                                                 float timeout) {
    callback = orIgnore(std::move(callback));
    const auto onOk = [callback](int, const std::string& reply) {
        const Envelope envelope(reply);
        const rapidjson::Value* custom = envelope.data()["custom"].getJsonValue();
        // The setting points into the envelope and must be copied to outlast the call. The text is
        // the whole body here even when the setting is null; after a failed transfer it is just
        // the code.
        callback(custom && custom->IsString() ? custom->GetString() : nullptr, reply);
    };
    _setTimeouts(timeout);
    sendMessage("getCustom.json", "gameId=" + gameId, onOk,
                [callback](int code, const std::string&) { callback(nullptr, std::to_string(code)); });
}

void HttpSender::checkWebTime(TimeCallback callback, float timeout) {
    callback = orIgnore(std::move(callback));
    // Unlike the server requests, this one may come with -1, which must not reach the client as a
    // time-out.
    if (timeout > 0) _setTimeouts(timeout);
    send({.url = urlAt(timeHost, "/ts.php"), .method = HttpRequest::Method::Post},
         {.onOk = [callback](int, const std::string& reply) { callback(parseWebTime(reply)); },
          .onErr = [callback](int, const std::string&) { callback(0); }});
}
