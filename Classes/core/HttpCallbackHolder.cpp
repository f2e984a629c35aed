/*
 * Sorts a response into success or failure, testing for 404 and empty bodies first because they
 * could otherwise pass as successes.
 */
#include "core/HttpCallbackHolder.h"

#include "engine/net/HttpMessage.h"

void HttpCallbackHolder::responseCallback(const HttpResponse& response) const {
    constexpr int kNotFound = 404;
    if (response.code == kNotFound || (response.succeeded && response.body.empty())) {
        onErr(0, "no response");
    } else if (response.succeeded) {
        onOk(response.code, response.body);
    } else {
        onErr(response.code, response.error);
    }
}
