#include "services/online/LoginManager.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/HttpSender.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Director.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/Credentials.h"
#include "generated/ServerHosts.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "services/online/Fields.h"

namespace {

constexpr JavaClass kJava(LoginManager::kJavaClass);
constexpr char kLastLoginKey[] = "_LM_LI";
constexpr float kResultDelay = 1;

std::vector<UserGraph> readFriends(const VeltoValueMap& list) {
    std::vector<UserGraph> friends;
    list.forVectorEach([&friends](unsigned, const VeltoValueMap& entry) {
        UserGraph profile;
        profile.reloadByID(entry["id"].asString());
        if (!profile.isAvailable()) return;
        profile.setNameAndSave(entry["name"].asString(), entry["first_name"].asString());
        friends.push_back(profile);
    });
    return friends;
}

}  // namespace

void LoginManager::_init() {
    graphUrl = server_hosts::kGraph;
    std::string lastLogin;
    DataCoder::getInstance()->loadValue(kLastLoginKey, &lastLogin);
    const size_t tab = lastLogin.find('\t');
    if (tab == 0 || tab == std::string::npos) return;

    userGraph.reloadByID(lastLogin.substr(0, tab));
    accessToken = lastLogin.substr(tab + 1);
    if (accessToken.empty()) {
        accessToken = credentials::lookUp(userGraph.getID());
    } else {
        // An older version kept the token in the key.
        saveLastLoginIDAndToken();
    }
}

void LoginManager::saveLastLoginIDAndToken() {
    if (userGraph.isAvailable()) credentials::store(userGraph.getID(), accessToken);
    DataCoder::getInstance()->saveValue(kLastLoginKey, userGraph.getID() + '\t');
}

void LoginManager::login(std::function<void(bool)> callback) {
    AdsGroupPlatformTool::getInstance()->doPageMode(false);
    loginCallback = std::move(callback);
    kJava.call("login");
}

void LoginManager::logout() {
    kJava.call("logout");
}

bool LoginManager::isLogin() const {
    return kJava.call<bool>("isLogin");
}

void LoginManager::postLoginResult(bool ok, std::string token) {
    Director::getInstance()->runOnMainThread(
        [ok, token = std::move(token)] { getInstance()->onLoginResult(ok, token); });
}

void LoginManager::onLoginResult(bool ok, const std::string& token) {
    GameUtils::getInstance()->startMainThreadCheck();
    GameUtils::_delayCallOnNotify(kResultDelay, [this, ok, token] { _finishLogin(ok, token); });
}

void LoginManager::_finishLogin(bool ok, const std::string& token) {
    if (ok) {
        accessToken = token;
        reloadUserGraph();
        getAndSaveEmail(nullptr);
    }
    // First, as the callback may start another sign-in.
    AdsGroupPlatformTool::getInstance()->doPageMode(true);
    if (const auto callback = std::exchange(loginCallback, nullptr)) callback(ok);
}

void LoginManager::reloadUserGraph() {
    const auto [id, name, firstName] = fieldsOf<3>(kJava.call<std::string>("reloadUserGraph"));
    userGraph.reloadByID(id);
    if (!userGraph.isAvailable()) return;
    userGraph.setNameAndSave(name, firstName);
    // It is asked for anew after each sign-in.
    userGraph.setEmailAndSave("");
    saveLastLoginIDAndToken();
}

std::string LoginManager::graphRequest(const std::string& id, const std::string& query) const {
    return graphUrl.empty() || id.empty() ? "" : graphUrl + "v3.0/" + codecs::encodePercent(id) + query;
}

bool LoginManager::_canAsk(const char* what) const {
    if (isLogin() && userGraph.isAvailable()) return true;
    Log::debug("LoginManager: Get {} failed by no login or user id.", what);
    return false;
}

void LoginManager::_ask(const char* what, const std::string& query, std::function<bool(const VeltoValueMap&)> read,
                        std::function<void()> onFailure) {
    const auto onReply = [=](int, const std::string& body) {
        rapidjson::Document document;
        if (DataCoder::getJsonDocFromString(body.c_str(), document) && read(VeltoValueMap(document))) return;
        Log::debug("LoginManager: Get {} succeed but parse failed.", what);
        onFailure();
    };
    const auto onError = [=](int, const std::string&) {
        Log::debug("LoginManager: Get {} failed.", what);
        onFailure();
    };
    HttpSender* http = HttpSender::getInstance();
    const std::string gameServer = http->getServerURL();
    http->setServerURL(graphRequest(userGraph.getID(), query + "&access_token=" + codecs::encodePercent(accessToken)));
    http->getMessage("", onReply, onError);
    http->setServerURL(gameServer);
}

void LoginManager::getFriendsList(std::function<void(std::vector<UserGraph>*)> callback) {
    if (!callback) callback = [](std::vector<UserGraph>*) {};
    if (!_canAsk("friends list")) return callback(nullptr);
    const auto read = [callback](const VeltoValueMap& reply) {
        if (reply["data"].hasError()) return false;
        std::vector<UserGraph> friends = readFriends(reply["data"]);
        Log::debug("LoginManager: Get friends list succeed.");
        callback(&friends);
        return true;
    };
    _ask("friends list", "/friends?fields=id,name,first_name&limit=1000", read, [callback] { callback(nullptr); });
}

void LoginManager::getAndSaveEmail(std::function<void(const std::string*)> callback) {
    if (!callback) callback = [](const std::string*) {};
    if (!_canAsk("email")) return callback(nullptr);
    if (userGraph.isEmailAvailable()) return callback(&userGraph.getEmail());
    const auto read = [this, callback, askedAbout = userGraph.getID()](const VeltoValueMap& reply) {
        const std::string email = reply["email"].asString();
        if (email.empty() || userGraph.getID() != askedAbout) return false;
        userGraph.setEmailAndSave(email);
        Log::debug("LoginManager: Get email succeed!");
        callback(&userGraph.getEmail());
        return true;
    };
    _ask("email", "?fields=email", read, [callback] { callback(nullptr); });
}
