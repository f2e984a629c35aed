#pragma once

#include "core/HttpSender.h"
#include "ui/windows/ShieldLayer.h"

/// A shield that blocks touches and keys while a request to the game server is under way. The requests are those
/// of `HttpSender`, and their callbacks get its results unchanged.
class ShieldLayerWaiting : public ShieldLayer {
public:
    static ShieldLayerWaiting* create();
    bool init() override;

    void checkServerTime(HttpSender::TimeCallback callback, float timeout);
    void sendServerRequest(const std::string& path, const std::string& body, HttpSender::ServerCallback callback,
                           float timeout);
    void sendServerRequestForGameSetting(const std::string& key, HttpSender::GameSettingCallback callback,
                                         float timeout);
    /// After which answers the shield goes by itself; both at first.
    void setHideDownCondition(bool onSuccess, bool onFailure);

    /// An empty sprite at the centre, for the spinner's picture.
    Sprite* getAnimHolder() const { return animHolder; }
    /// Spins the holder, one turn every `seconds`.
    virtual void repeatForever(float seconds);
    virtual void stopAnimHolder();

private:
    template <class Callback>
    Callback _showUntilAnswer(Callback callback);

    Sprite* animHolder = nullptr;
    bool hideOnSuccess = true;
    bool hideOnFailure = true;
};
