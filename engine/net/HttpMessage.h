#pragma once

#include <string>
#include <vector>

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url{};
    Method method = Method::Get;
    std::string body{};                  // of a POST; sent as a form unless a header says otherwise
    std::vector<std::string> headers{};  // each "Name: value"
};

struct HttpResponse {
    /// A whole reply came, with a status of 200 to 299.
    bool succeeded = false;
    /// The HTTP status, or 0 when no reply came.
    int code = 0;
    std::string body;
    /// Why it did not succeed. Never holds the URL's query.
    std::string error;
};
