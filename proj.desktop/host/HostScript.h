#pragma once

#include <atomic>
#include <string_view>

/// How the host answers. As it starts, it asks the player on cards; the driver and the tests can decide for them.
struct HostScript {
    enum class Ad { Card, Watch, Skip, Fail };
    enum class Pay { Card, Ok, Cancel, Fail, Late };

    /// How long a late payment takes to succeed: long enough for the player to have given up waiting.
    static constexpr float kLatePaymentSeconds = 20;

    std::atomic<Ad> video = Ad::Card;
    std::atomic<Ad> page = Ad::Card;
    std::atomic<Pay> pay = Pay::Card;
    std::atomic<bool> network = true;

    /// Takes "video" or "page" with card|watch|skip|fail, "pay" with card|ok|cancel|fail|late, and "network" with
    /// on|off. False for anything else.
    bool set(std::string_view subject, std::string_view answer);
};
