/*
 * A small HTTP server on the loopback interface that gives prepared answers and remembers what it
 * was asked. Requests arrive on the library's threads, are recorded and matched by path under one
 * lock, and are then answered outside it. The constructor returns once the server is running, and
 * the destructor first releases handlers that are being held, then stops and joins.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    void serve(const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.path, in.target, in.body};
        // The handler is a copy and runs without the lock, so one that blocks holds up neither
        // other requests nor changes to the routes.
        const Handler handler = recordAndRoute(request);
        const Reply reply = handler ? handler(request) : Reply{404, "not found"};
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
    }

    Handler recordAndRoute(const Request& request) {
        const std::scoped_lock guard(lock);
        requests.push_back(request);
        // An unknown path gets an empty handler here, which `serve` turns into a 404. The request
        // is recorded either way.
        return routes[request.path];
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Turns true once, in the destructor; silent handlers wait for that.
    std::atomic<bool> closing = false;

    // Guards `routes` and `requests`, which the test and the server's threads both use.
    std::mutex lock;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->serve(in, out); };
    state->server.Get(".*", serve).Post(".*", serve);
    // An idle connection that is kept alive would hold up the destructor.
    state->server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, and a failure throws while there
    // is no thread to join yet.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no free port on the loopback interface");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This must come before the join: a handler held by `staySilent` would otherwise never return,
    // and the listener would wait for it.
    state->closing = true;
    state->closing.notify_all();
    state->server.stop();
    state->listener.join();
}

void LoopbackServer::answer(const std::string& path, const std::string& body, int status) {
    answerWith(path, [=](const Request&) { return Reply{status, body}; });
}

void LoopbackServer::answerWith(const std::string& path, Handler handler) {
    const std::scoped_lock guard(state->lock);
    // Replaces an earlier answer for the path, so a test can change its mind between requests.
    state->routes[path] = std::move(handler);
}

void LoopbackServer::staySilent(const std::string& path) {
    answerWith(path, [this](const Request&) {
        // Returns when `closing` is no longer false, so the client gets no reply while the server
        // lives.
        state->closing.wait(false);
        return Reply{503, ""};
    });
}

std::string LoopbackServer::host() const {
    return "127.0.0.1:" + std::to_string(state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock guard(state->lock);
    // A copy, so the caller can go through it while further requests come in.
    return state->requests;
}

/// The server library is not built for the thread sanitizer, which therefore misses the guards of its local statics
/// and takes their first uses for races.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
