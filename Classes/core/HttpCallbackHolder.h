#pragma once

#include "core/HttpSender.h"

struct HttpResponse;

/// The two ways in which one request can end.
struct HttpCallbackHolder {
    /// Calls exactly one of the two.
    void responseCallback(const HttpResponse& response) const;

    HttpSender::ReplyCallback onOk;
    HttpSender::ReplyCallback onErr;
};
