#pragma once

#include <functional>
#include <vector>

#include "engine/base/Singleton.h"
#include "services/online/UserGraph.h"

class VeltoValueMap;

/// Signs the player in to a social network through the Java side, and asks that network's graph service about the
/// player. The access token goes to the credential store and to the graph service, and nowhere else.
class LoginManager : public Singleton<LoginManager> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/signin/SignInFacebook";

    /// The callback runs a second after the Java side's answer.
    void login(std::function<void(bool ok)> callback);
    void logout();
    bool isLogin() const;
    /// From any thread: brings the Java side's answer to `onLoginResult`.
    static void postLoginResult(bool ok, std::string token);
    void onLoginResult(bool ok, const std::string& token);

    UserGraph* getUserGraph() { return &userGraph; }
    void reloadUserGraph();
    void saveLastLoginIDAndToken();

    /// These two give null on a failure. What they point to lives only during the call.
    void getFriendsList(std::function<void(std::vector<UserGraph>*)> callback);
    void getAndSaveEmail(std::function<void(const std::string*)> callback);

    /// Ends in '/'; "" for no graph service. Starts as the build's setting.
    void setGraphURL(const std::string& url) { graphUrl = url; }
    /// The address of `query` about a profile; "" without a service or an id.
    std::string graphRequest(const std::string& id, const std::string& query) const;

private:
    friend Singleton;

    void _init();
    void _finishLogin(bool ok, const std::string& token);
    /// `what` names the request in the log.
    bool _canAsk(const char* what) const;
    /// `read` is false for a reply that it cannot use, and `onFailure` then runs too.
    void _ask(const char* what, const std::string& query, std::function<bool(const VeltoValueMap&)> read,
              std::function<void()> onFailure);

    std::function<void(bool)> loginCallback;
    std::string accessToken;
    UserGraph userGraph;
    std::string graphUrl;
};
