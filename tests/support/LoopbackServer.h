#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1, on a free port, for as long as the object lives. A path with no route gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target;  // the path with its query, as sent
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// Routes GET and POST of `path` ("/ts.php"), in place of any earlier route.
    void answer(const std::string& path, const std::string& body, int status = 200);
    void answerWith(const std::string& path, Handler handler);
    /// Takes requests for `path` and says nothing until the server goes.
    void staySilent(const std::string& path);

    /// "127.0.0.1:port"
    std::string host() const;
    /// "http://127.0.0.1:port/"
    std::string url() const { return "http://" + host() + "/"; }
    /// All that came so far, oldest first.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
