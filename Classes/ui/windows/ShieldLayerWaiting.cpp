#include "ui/windows/ShieldLayerWaiting.h"

#include "engine/actions/Actions.h"

ShieldLayerWaiting* ShieldLayerWaiting::create() {
    return createRef<ShieldLayerWaiting>();
}

bool ShieldLayerWaiting::init() {
    if (!ShieldLayer::init()) return false;
    animHolder = Sprite::create();
    animHolder->setPosition(getContentSize().centre());
    addChild(animHolder);
    setFadeInOutTime(0.14f);
    setSwallowKeys(true);
    return true;
}

// Every kind of answer begins with a value that is null or 0 on failure. The shield is held until it comes, since
// its screen may go first.
template <class Callback>
Callback ShieldLayerWaiting::_showUntilAnswer(Callback callback) {
    showUp();
    return [self = RefPtr<ShieldLayerWaiting>(this), callback = std::move(callback)](auto result, const auto&... rest) {
        if (result ? self->hideOnSuccess : self->hideOnFailure) self->hideDown();
        if (callback) callback(result, rest...);
    };
}

void ShieldLayerWaiting::checkServerTime(HttpSender::TimeCallback callback, float timeout) {
    HttpSender::getInstance()->checkServerTime(_showUntilAnswer(std::move(callback)), timeout);
}

void ShieldLayerWaiting::sendServerRequest(const std::string& path, const std::string& body,
                                           HttpSender::ServerCallback callback, float timeout) {
    HttpSender::getInstance()->sendServerRequest(path, body, _showUntilAnswer(std::move(callback)), timeout);
}

void ShieldLayerWaiting::sendServerRequestForGameSetting(const std::string& key,
                                                         HttpSender::GameSettingCallback callback, float timeout) {
    HttpSender::getInstance()->sendServerRequestForGameSetting(key, _showUntilAnswer(std::move(callback)), timeout);
}

void ShieldLayerWaiting::setHideDownCondition(bool onSuccess, bool onFailure) {
    hideOnSuccess = onSuccess;
    hideOnFailure = onFailure;
}

void ShieldLayerWaiting::repeatForever(float seconds) {
    animHolder->runAction(RepeatForever::create(RotateBy::create(seconds, 360)));
}

void ShieldLayerWaiting::stopAnimHolder() {
    animHolder->stopAllActions();
}
